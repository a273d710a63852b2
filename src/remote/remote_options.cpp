/*
 * Turns the text that the remote page posts into calls on the sign's model and look store. Option
 * fields pass one at a time through applyOption, which parses the value for its key and then calls
 * the matching setter. Timer posts take another path: decodeTimerBody extracts the action string,
 * and applyTimerAction splits it into a verb and an optional duration. Values are parsed before a
 * setter runs, so an unknown preset or enum name changes nothing.
 */
#include "remote/remote_options.h"

#include "model/json/raw_enum.h"
#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/sign_look.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/font_id.h"
#include "model/sign/sign_enums.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_presets.h"
#include "platform/fonts/font_database.h"
#include "remote/http/signed_decimal.h"

#include <QByteArray>
#include <QStringList>

#include <locale.h>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace lumivane {
namespace {

// Gives no value for a name that matches no case; callers test for that before they touch the
// model.
template <class E>
std::optional<E> caseNamed(const QString& value) {
  return fromRawValue<E>(value.toStdString());
}

// The process's locale may write numbers with a decimal comma; the page never does.
locale_t cNumericLocale() {
  // Created on the first call and kept for the life of the process, so later parses reuse it.
  static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// The whole text read as C's strtod reads a number in the C locale (decimal or hexadecimal,
// an exponent, an infinity or a not-a-number); empty text or leading blanks give no value.
std::optional<double> parseFloatingPoint(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // strtod skips leading blanks by itself, so " 60" has to be refused here. Empty text would
  // otherwise pass the end check below and read as 0.
  if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front()))) return std::nullopt;
  char* end = nullptr;
  const double value = strtod_l(bytes.constData(), &end, cNumericLocale());
  // The number must use up all the bytes: "60" ends at the last one and counts, while "60s" stops
  // at the "s" and gives no value.
  if (end != bytes.constData() + bytes.size()) return std::nullopt;
  return value;
}

void applyFont(const QString& value, SignModel& model) {
  if (value == QLatin1String("system") || value == kSystemHeavyFontId) {
    model.setFontId(QString(kSystemHeavyFontId));
    return;
  }
  // The page lists installed faces by PostScript name; a name no face carries is ignored.
  if (value.isEmpty() || !FontDatabase::faceByPostScriptName(value)) return;
  // The prefix marks the id as a device face. It is added only after the lookup above, so a name
  // without an installed face is not stored.
  model.setFontId(kDeviceFontIdPrefix + value);
}

void applyOverlay(const QString& value, SignModel& model) {
  const auto kind = caseNamed<DynamicOverlayKind>(value);
  if (!kind) return;
  // Reached only for a known kind. Kinds other than the clock leave the message as it is.
  model.setOverlayKind(*kind);
  // The clock takes the board: the message goes, and the board shows the time.
  if (*kind == DynamicOverlayKind::clock) model.submit(QString());
}

void applyOption(const QString& key, const QString& value, SignModel& model, SignLook& look) {
  if (key == QLatin1String("look")) {
    if (const auto style = caseNamed<MaterialStyle>(value)) look.setMaterialStyle(*style);
  } else if (key == QLatin1String("color")) {
    if (const auto color = ColorMode::fromRawValue(value.toStdString())) model.setColorMode(*color);
  } else if (key == QLatin1String("mode")) {
    if (const auto mode = caseNamed<PlaybackMode>(value)) model.setPlaybackMode(*mode);
  } else if (key == QLatin1String("axis")) {
    if (const auto axis = caseNamed<ScrollAxis>(value)) model.setScrollAxis(*axis);
  } else if (key == QLatin1String("mirror")) {
    // Unlike the enum options, an unexpected value is not ignored here: "true" switches mirroring
    // off just as "0" does. The seconds option works the same way.
    model.setMirrored(value == QLatin1String("1"));
  } else if (key == QLatin1String("speed")) {
    // The model receives the preset's number, not its name, which is why the page later has to
    // mark the preset nearest to the current number. Size works the same way.
    if (const auto speed = caseNamed<SpeedPreset>(value)) model.setScrollSpeedMultiplier(presetValue(*speed));
  } else if (key == QLatin1String("effect")) {
    if (const auto effect = caseNamed<TextEffect>(value)) model.setTextEffect(*effect);
  } else if (key == QLatin1String("size")) {
    if (const auto size = caseNamed<TextSizePreset>(value)) model.setTextScale(presetValue(*size));
  } else if (key == QLatin1String("font")) {
    applyFont(value, model);
  } else if (key == QLatin1String("overlay")) {
    applyOverlay(value, model);
  } else if (key == QLatin1String("number")) {
    if (const auto number = parseSignedDecimal(value)) {
      // The number is set before the overlay is switched to it, so the overlay does not appear
      // with the previous number. Text that does not parse changes neither.
      model.setOverlayNumber(*number);
      model.setOverlayKind(DynamicOverlayKind::number);
    }
  } else if (key == QLatin1String("seconds")) {
    model.setOverlayShowsSeconds(value == QLatin1String("1"));
  }
}

}  // namespace

void applyRemoteOptions(const FormFields& form, SignModel& model, SignLook& look) {
  // Fields take effect in the order the form yields them. With overlay=clock before number=5, the
  // board ends on the number overlay with its message already cleared.
  for (const auto& [key, value] : form) applyOption(key, value, model, look);
}

void applyTimerAction(const QString& action, SignModel& model, Date now) {
  // Empty pieces are dropped, so "countdown:60" gives a verb and a duration, "countdown:" gives
  // the verb alone, and ":" gives nothing and returns below. Pieces after the second are not read.
  const QStringList pieces = action.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  if (pieces.isEmpty()) return;
  const QString& verb = pieces.front();
  if (verb == QLatin1String("countdown")) {
    const std::optional<double> seconds = pieces.size() > 1 ? parseFloatingPoint(pieces[1]) : std::nullopt;
    // Not a number is no duration the model could keep: the action only picks the countdown.
    if (!seconds || std::isnan(*seconds)) {
      model.setOverlayKind(DynamicOverlayKind::countdown);
      return;
    }
    // The restart comes last so that it acts on the new duration and the countdown overlay rather
    // than on the previous ones.
    model.setCountdownDuration(*seconds);
    model.setOverlayKind(DynamicOverlayKind::countdown);
    model.restartTimer(now);
  } else if (verb == QLatin1String("stopwatch")) {
    model.setOverlayKind(DynamicOverlayKind::stopwatch);
  } else if (verb == QLatin1String("pause")) {
    model.pauseTimer(now);
  } else if (verb == QLatin1String("resume")) {
    model.startTimer(now);
  } else if (verb == QLatin1String("reset")) {
    model.resetTimer();
  }
}

QString decodeTimerBody(const QString& body) {
  QString action = body.trimmed();
  // The prefix is removed before decoding, so only a literal "t=" counts, not an escaped one.
  // "t=countdown%3A60" becomes "countdown:60".
  if (action.startsWith(QLatin1String("t="))) action.remove(0, 2);
  return decodeFormComponent(action);
}

}  // namespace lumivane
