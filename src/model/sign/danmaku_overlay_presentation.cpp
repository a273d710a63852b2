/*
 * Turns an overlay kind and its settings into the text a board draws at one moment. The moment
 * comes in as an argument, so a running clock or timer moves on when the function is called again
 * with a later date.
 */
#include "model/sign/danmaku_overlay_presentation.h"

#include <QLocale>

#include <algorithm>

namespace lumivane {

QString DanmakuOverlayPresentation::clockTextAt(Date date, bool showsSeconds, const QTimeZone& timeZone) {
  const QDateTime local = date.toQDateTime().toTimeZone(timeZone);
  // The C locale gives plain ASCII digits in any user language: five past nine and seven seconds
  // reads "09:05:07", or "09:05" without seconds.
  return QLocale::c().toString(local, showsSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

DanmakuOverlayPresentation makeOverlayPresentation(DynamicOverlayKind kind, std::int64_t overlayNumber,
                                                   bool showsSeconds, const QString& normalizedMessage,
                                                   const DanmakuTimer& timer, Date date, const QTimeZone& timeZone) {
  DanmakuOverlayPresentation presentation;
  switch (kind) {
    case DynamicOverlayKind::none:
      presentation.main = normalizedMessage;
      break;
    case DynamicOverlayKind::clock:
      presentation.main = DanmakuOverlayPresentation::clockTextAt(date, showsSeconds, timeZone);
      presentation.clockText = presentation.main;
      presentation.mainIsLiveDigits = true;
      break;
    case DynamicOverlayKind::number:
      // A number outside the range is pinned, not refused: -5 shows "0" and 12000 shows "9999".
      presentation.main = QString::number(std::clamp(overlayNumber, kOverlayNumberMin, kOverlayNumberMax));
      break;
    case DynamicOverlayKind::countdown:
    case DynamicOverlayKind::stopwatch:
      presentation.main = timer.displayText(kind, date);
      presentation.clockText = presentation.main;
      presentation.mainIsLiveDigits = true;
      break;
  }
  return presentation;
}

}  // namespace lumivane
