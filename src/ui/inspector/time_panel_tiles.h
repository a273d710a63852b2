#pragma once

#include "model/sign/dynamic_overlay_kind.h"

#include <QByteArray>
#include <QWidget>

#include <array>

class QGridLayout;

namespace lumivane {

class AccessibilitySettings;
class SignModel;
class QRBoard;
class SignLook;
class SignThumbnail;
class SignThumbnailRenderer;

// The time panel's four overlay tiles in two columns: clock, countdown, stopwatch and number,
// each a still preview of the overlay's sample text in the sign's colour and material.
//
// `refresh` rebuilds only the tiles whose selection or preview has changed, so changes that
// reach neither (the draft being typed) cost no new tile. Main thread only.
class TimePanelTiles : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::array kOrder = {DynamicOverlayKind::clock, DynamicOverlayKind::countdown,
                                        DynamicOverlayKind::stopwatch, DynamicOverlayKind::number};

  TimePanelTiles(SignModel& model, SignLook& look, QRBoard& qr, const AccessibilitySettings& accessibility,
                 SignThumbnailRenderer& thumbnails, QWidget* parent = nullptr);

  // Brings every tile up to date; `selected` is the overlay the board shows (none: no tile).
  void refresh(DynamicOverlayKind selected);

  SignThumbnail* tile(DynamicOverlayKind kind) const;

 private:
  SignModel& model_;
  SignLook& look_;
  QRBoard& qr_;
  const AccessibilitySettings& accessibility_;
  SignThumbnailRenderer& thumbnails_;
  QGridLayout* grid_;
  std::array<SignThumbnail*, kOrder.size()> tiles_{};
  // What each tile was built from: its preview's picture key and its selection.
  std::array<QByteArray, kOrder.size()> builtFrom_;
};

}  // namespace lumivane
