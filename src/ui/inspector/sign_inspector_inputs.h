#pragma once

#include "ui/panels/pane_pages.h"

#include <functional>

namespace lumivane {

class AccessibilitySettings;
class BallField;
class InstalledFonts;
class SignModel;
class Defaults;
class FontPanelController;
class QRBoard;
class SignLook;
class SignThumbnailRenderer;

// What the sign inspector shows and changes; every object outlives it.
struct SignInspectorInputs {
  SignModel& model;
  BallField& balls;
  SignLook& look;
  QRBoard& qr;
  InstalledFonts& fontManager;
  FontPanelController& fontPanel;
  // Reduce Motion and Dim Flashing Lights for the tiles.
  AccessibilitySettings& accessibility;
  SignThumbnailRenderer& thumbnails;
  // Holds which sections are open.
  Defaults& defaults;
  // The format page to show.
  FormatPage page = FormatPage::text;
  // Starts editing the message on the board.
  std::function<void()> editMessage;
};

}  // namespace lumivane
