#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <set>

namespace lumivane {

// What one display shows: nothing of ours, the board behind the desktop icons, or the board
// full screen as a Board Display.
enum class DisplayRole { off, wallpaper, sign };

inline constexpr std::array<DisplayRole, 3> kAllDisplayRoles{DisplayRole::off, DisplayRole::wallpaper,
                                                             DisplayRole::sign};

// "Off", "Desktop Wallpaper", "Board Display", localised.
QString title(DisplayRole role);

// The role of a display given the two designation sets; the Board Display set wins.
DisplayRole displayRoleFor(std::uint32_t display, const std::set<std::uint32_t>& wallpaperIDs,
                           const std::set<std::uint32_t>& dedicatedIDs);

}  // namespace lumivane
