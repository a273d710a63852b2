#pragma once

#include "audience/audience_comment_mode.h"

#include <array>
#include <vector>

namespace lumivane {

// Where comments run and how far: lanes as fractions of a surface's height, and the progress at
// which a comment has left the surface. Progress is measured in surface widths for the lane
// modes (a comment enters at the right edge at 0) and in surface heights for rise.

// One lane: top edge and height, fractions of the surface height from its top edge.
struct AudienceCommentLane {
  double top = 0;
  double height = 0;

  friend bool operator==(const AudienceCommentLane&, const AudienceCommentLane&) = default;
};

// Comments are tinted from this palette in turn (red, green, blue).
inline constexpr std::array<std::array<float, 3>, 9> kAudienceCommentTints = {{
    {0.65f, 0.45f, 1.0f},
    {0.40f, 0.80f, 1.0f},
    {1.0f, 0.45f, 0.65f},
    {0.40f, 0.90f, 0.55f},
    {1.0f, 0.55f, 0.15f},
    {0.45f, 0.55f, 1.0f},
    {0.20f, 0.80f, 0.80f},
    {0.95f, 0.20f, 0.35f},
    {0.90f, 0.35f, 0.90f},
}};

// Rise mode spreads comments over this many equal columns.
inline constexpr int kAudienceRiseColumns = 6;

// A banner slides in until this progress, holds until kBannerHoldEnd, then leaves.
inline constexpr double kBannerEntryEnd = 0.165;
inline constexpr double kBannerHoldEnd = 0.765;

// The lanes of a mode (none for rise). A scale above 1 grows every lane about its centre, as far
// as neighbouring lanes allow without overlapping and the surface's edges allow.
std::vector<AudienceCommentLane> audienceCommentLanes(AudienceCommentMode mode, double scale);

// Slots a new comment can take: six columns for rise, else the lanes of the unscaled table.
int audienceCommentSlotCount(AudienceCommentMode mode);

// Height of a comment's slot as a fraction of the surface height: the rise row height, or the
// lane's (lane 0's when the slot is beyond the table).
double audienceCommentLaneHeight(AudienceCommentMode mode, int slot, double scale);

// How far a comment reaches in progress units: its width as a fraction of the surface width
// (lane modes; `ratio` is the surface's height / width), or the rise row height.
double audienceCommentLength(AudienceCommentMode mode, int slot, double aspect, double ratio, double scale);

// The progress at which a comment of that length has left: a banner after entry, hold and exit,
// any other comment once its trailing edge has crossed the surface.
double audienceBannerRunEnd(double length);
double audienceCommentRunEnd(AudienceCommentMode mode, double length);

// The left column of a banner `width` columns wide on a grid of `columns`, at `progress`: it
// slides in from the right edge, holds left-aligned, then accelerates out to the left (text wider
// than the grid first scrolls until its right edge is at two thirds of the width).
double bannerCommentOffset(double columns, double progress, double width);

}  // namespace lumivane
