/*
 * Builds what a board shows for an overlay: the main text, the text for clock bands and whether
 * the digits are live. The caller supplies the date and time zone, so the same call can render any
 * chosen moment.
 */
#include "model/sign/overlay_presentation.h"

#include <QLocale>

#include <algorithm>

namespace lumivane {

QString OverlayPresentation::clockTextAt(Date date, bool showsSeconds, const QTimeZone& timeZone) {
  const QDateTime local = date.toQDateTime().toTimeZone(timeZone);
  // Converted to the given zone first, then formatted: 13:05 UTC in a zone two hours ahead reads
  // "15:05".
  return QLocale::c().toString(local, showsSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

OverlayPresentation makeOverlayPresentation(DynamicOverlayKind kind, std::int64_t overlayNumber, bool showsSeconds,
                                            const QString& normalizedMessage, const SignTimer& timer, Date date,
                                            const QTimeZone& timeZone) {
  // Starts with empty texts and mainIsLiveDigits false; the none and number cases change main
  // alone and rely on these defaults.
  OverlayPresentation presentation;
  switch (kind) {
    case DynamicOverlayKind::none:
      presentation.main = normalizedMessage;
      break;
    case DynamicOverlayKind::clock:
      presentation.main = OverlayPresentation::clockTextAt(date, showsSeconds, timeZone);
      presentation.clockText = presentation.main;
      presentation.mainIsLiveDigits = true;
      break;
    case DynamicOverlayKind::number:
      // Both ends are inclusive: 9999 stays as it is and 10000 also shows "9999".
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
