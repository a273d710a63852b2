#pragma once

#include "model/board/grid_layout.h"
#include "model/sign/dynamic_overlay_kind.h"

#include <QString>

#include <optional>

namespace lumivane {

class SignModel;
class QRBoard;

// What a board shows right now: the message, a QR code filling the board, or an overlay
// (clock, number, countdown, stopwatch). A plain value compared by kind and overlay; every
// answer is computed from the sign model and the QR board at the moment of the call.
// Main thread only.
class SignContent {
 public:
  enum class Kind { overlay, message, qrCode };

  static SignContent message() { return SignContent(Kind::message, DynamicOverlayKind::none); }
  static SignContent qrCode() { return SignContent(Kind::qrCode, DynamicOverlayKind::none); }
  static SignContent overlay(DynamicOverlayKind kind) { return SignContent(Kind::overlay, kind); }

  Kind kind() const { return kind_; }
  // The overlay of an `overlay` value; none for the other kinds.
  DynamicOverlayKind overlayKind() const { return overlayKind_; }

  bool operator==(const SignContent&) const = default;

  // A full-board QR code counts only where it can be shown: asked with the grid of a board, a
  // code that does not fit that grid gives the message or overlay underneath it. Without a
  // grid, any full-board code with a matrix counts. A corner code never counts.
  static SignContent current(const SignModel& model, const QRBoard& qr, const std::optional<GridLayout>& grid);
  // The text of what `current` gives: the link as stored, the message, or the overlay's label.
  static QString text(const SignModel& model, const QRBoard& qr, const std::optional<GridLayout>& grid);
  // Hides the QR code and shows `kind` (none: the message). The overlay kind is set only when it
  // changes, so choosing the running countdown or stopwatch again keeps its time.
  static void select(DynamicOverlayKind kind, SignModel& model, QRBoard& qr);

  // The localised title: "QR Code", "Message" or the overlay's label.
  QString title() const;

 private:
  SignContent(Kind kind, DynamicOverlayKind overlayKind) : kind_(kind), overlayKind_(overlayKind) {}

  Kind kind_;
  DynamicOverlayKind overlayKind_;
};

}  // namespace lumivane
