/*
 * Gives each role its localised title and derives a display's role from its membership in two
 * sets.
 */
#include "surfaces/display_role.h"

#include "platform/localization.h"

#include <QtGlobal>

namespace lumivane {
namespace {

// Indexed by the numeric value of `DisplayRole`, so the order must match the enum and a new role
// needs its entry here.
constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("DisplayRole", "Off"),
    QT_TRANSLATE_NOOP("DisplayRole", "Desktop Wallpaper"),
    QT_TRANSLATE_NOOP("DisplayRole", "Board Display"),
};

}  // namespace

QString title(DisplayRole role) { return Localization::text("DisplayRole", kTitles[static_cast<int>(role)], nullptr); }

DisplayRole displayRoleFor(std::uint32_t display, const std::set<std::uint32_t>& wallpaperIDs,
                           const std::set<std::uint32_t>& dedicatedIDs) {
  // Tested first: a display in both sets becomes `sign`.
  if (dedicatedIDs.contains(display)) return DisplayRole::sign;
  if (wallpaperIDs.contains(display)) return DisplayRole::wallpaper;
  return DisplayRole::off;
}

}  // namespace lumivane
