#pragma once

#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_enums.h"
#include "platform/json.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <cstdint>
#include <optional>
#include <vector>

namespace lumivane {

class SignModel;
class SignLook;

// A saved sign: the board's message with its whole look. The defaults are those of a record
// made in code; the stored form has no optional keys.
struct SavedSign {
  QUuid id = QUuid::createUuid();
  QString message;
  MaterialStyle materialStyle = MaterialStyle::component;
  ColorMode colorMode = ColorMode::named(ColorMode::Kind::white);
  TextEffect textEffect = TextEffect::none;
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  double scrollSpeedMultiplier = 1;
  double textScale = 1;
  bool isMirrored = false;
  QString fontId = QStringLiteral("system-heavy");
  DynamicOverlayKind overlayKind = DynamicOverlayKind::none;
  bool overlayShowsSeconds = false;
  std::int64_t overlayNumber = 0;
  double countdownDuration = 60;

  // The board as it is now: the model's message (or `boardMessage` when given) and look, the look
  // store's material, the timer's countdown length; a new identifier.
  static SavedSign fromBoard(const SignModel& model, const SignLook& look,
                             const std::optional<QString>& boardMessage = std::nullopt);

  // Whether the board shows this sign: every field but the identifier, the message compared
  // with `boardMessage` when given, else with the model's message (not its draft).
  bool matches(const SignModel& model, const SignLook& look,
               const std::optional<QString>& boardMessage = std::nullopt) const;

  // The message trimmed; the overlay's label when that leaves nothing.
  QString displayTitle() const;
  // Motion, then colour, effect, overlay and mirroring where they are not the plain ones,
  // joined by " · ".
  QString summary() const;

  // The fifteen keys in declaration order; the identifier in upper case.
  Json toJson() const;
  // Every key required with its own JSON type and enumerations among their stored values;
  // other keys are ignored. Throws DecodingError.
  static SavedSign fromJson(const Json& json);

  // Every field, the identifier included; texts by canonical equivalence, numbers exactly.
  friend bool operator==(const SavedSign& a, const SavedSign& b);
};

// The stored list: one compact JSON array in list order. No bytes when a number is not finite
// (JSON would write it as null, which would make the whole list unreadable).
std::optional<QByteArray> encodeSavedSigns(const std::vector<SavedSign>& signs);
struct DecodedSavedSigns {
  std::vector<SavedSign> signs;
  // Elements left out: damaged, or written by a build that knows values this one does not.
  int unreadable = 0;
};
// The readable signs of a stored list, in order: one sign that cannot be read never costs the
// others. No value when the bytes are not a JSON array at all.
std::optional<DecodedSavedSigns> decodeSavedSigns(const QByteArray& bytes);

}  // namespace lumivane
