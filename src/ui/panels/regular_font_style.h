#pragma once

#include <QString>

#include <vector>

namespace lumivane {

// One style a font family offers, as the font chooser lists it.
struct FontStyleTraits {
  QString name;  // "Book", "Condensed Italic"
  int weight = 400;
  bool italic = false;
};

// The family's regular face among `styles`: upright before slanted, normal width before
// condensed or expanded (read from the style's name, the only place a family states it), then
// the weight closest to regular; the earliest of equals. -1 when there is none.
int regularFontStyleIndex(const std::vector<FontStyleTraits>& styles);

}  // namespace lumivane
