#pragma once

#include "model/catalogs/danmaku_frame_band.h"
#include "model/sign/danmaku_timer.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "platform/date.h"

#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <vector>

namespace lumivane {

// What a board shows for the overlay at one moment.
struct DanmakuOverlayPresentation {
  QString main;
  std::vector<DanmakuFrameBand> extraBands;
  // The live time or timer text that "clock" frame bands show; empty without one.
  QString clockText;
  QString captionText;
  // `main` is a changing clock or timer text: boards draw it with equal-width digits.
  bool mainIsLiveDigits = false;

  // Time of day, 24-hour, two digits each ("HH:mm:ss" or "HH:mm"), whatever the locale.
  static QString clockTextAt(Date date, bool showsSeconds, const QTimeZone& timeZone);

  friend bool operator==(const DanmakuOverlayPresentation&, const DanmakuOverlayPresentation&) = default;
};

// Overlay number range shown on the board.
inline constexpr std::int64_t kOverlayNumberMin = 0;
inline constexpr std::int64_t kOverlayNumberMax = 9999;

// The presentation for an overlay kind; `normalizedMessage` is shown only when the kind is none.
DanmakuOverlayPresentation makeOverlayPresentation(DynamicOverlayKind kind, std::int64_t overlayNumber,
                                                   bool showsSeconds, const QString& normalizedMessage,
                                                   const DanmakuTimer& timer, Date date, const QTimeZone& timeZone);

}  // namespace lumivane
