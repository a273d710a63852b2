#pragma once

#include <QString>

namespace lumivane {

// The name of the language a localisation identifier ("en", "de", "zh-Hans") names, written in
// that language itself and starting with a capital where the script has one: "English",
// "Deutsch", "Français", "日本語". The language alone, without the country a locale would
// default to. The identifier itself when no name is known for it.
QString ownLanguageName(const QString& identifier);

}  // namespace lumivane
