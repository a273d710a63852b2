#pragma once

#include "model/catalogs/frame_band.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_timer.h"
#include "platform/date.h"

#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <vector>

namespace lumivane {

// What a board shows for the overlay at one moment.
struct OverlayPresentation {
  QString main;
  std::vector<FrameBand> extraBands;
  // The live time or timer text that "clock" frame bands show; empty without one.
  QString clockText;
  QString captionText;
  // `main` is a changing clock or timer text: boards draw it with equal-width digits.
  bool mainIsLiveDigits = false;

  // Time of day, 24-hour, two digits each ("HH:mm:ss" or "HH:mm"), whatever the locale.
  static QString clockTextAt(Date date, bool showsSeconds, const QTimeZone& timeZone);

  friend bool operator==(const OverlayPresentation&, const OverlayPresentation&) = default;
};

// Overlay number range shown on the board.
inline constexpr std::int64_t kOverlayNumberMin = 0;
inline constexpr std::int64_t kOverlayNumberMax = 9999;

// The presentation for an overlay kind; `normalizedMessage` is shown only when the kind is none.
OverlayPresentation makeOverlayPresentation(DynamicOverlayKind kind, std::int64_t overlayNumber, bool showsSeconds,
                                            const QString& normalizedMessage, const SignTimer& timer, Date date,
                                            const QTimeZone& timeZone);

}  // namespace lumivane
