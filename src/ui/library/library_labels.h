#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace lumivane {

// The text styles and buttons of the library's pages, on the dark glass of its column.

// A section header: the headline font (semibold) in the primary colour.
QLabel* libraryHeadline(const QString& text);
// A caption: the small font in the secondary colour, wrapping.
QLabel* libraryCaption(const QString& text);
// A button of the glass style, as wide as its text.
QPushButton* libraryGlassButton(const QString& text);
// The style sheet that gives a page's glass buttons their look.
QString libraryGlassButtonStyle();

// Font sizes relative to the body font.
constexpr double kCaptionScale = 0.85;
constexpr double kCalloutScale = 0.94;

}  // namespace lumivane
