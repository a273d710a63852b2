/*
 * Looks up a pane's long or short title in one of two constant tables and translates it on every
 * call.
 */
#include "ui/panels/pane_pages.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

// The case index picks the row, so rows stand in the order of Pane's cases; adding or moving a
// pane needs the same change in both tables.
constexpr LabelText kTitles[] = {
    QT_TRANSLATE_NOOP3("Pane", "Format", "Inspector pane"),
    QT_TRANSLATE_NOOP3("Pane", "Clock & QR", "Inspector pane"),
    QT_TRANSLATE_NOOP3("Pane", "Display Destinations", "Inspector pane"),
    QT_TRANSLATE_NOOP3("Pane", "Participation & Remote", "Inspector pane"),
};
constexpr LabelText kShortTitles[] = {
    QT_TRANSLATE_NOOP3("Pane", "Format", "Toolbar pane button"),
    QT_TRANSLATE_NOOP3("Pane", "Clock & QR", "Toolbar pane button"),
    QT_TRANSLATE_NOOP3("Pane", "Displays", "Toolbar pane button"),
    QT_TRANSLATE_NOOP3("Pane", "Participation", "Toolbar pane button"),
};

}  // namespace

QString title(Pane pane) { return kTitles[caseIndex(pane)].translated("Pane"); }
QString shortTitle(Pane pane) { return kShortTitles[caseIndex(pane)].translated("Pane"); }

}  // namespace lumivane
