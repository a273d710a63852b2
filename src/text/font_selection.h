#pragma once

#include "platform/fonts/font.h"
#include "platform/fonts/font_face_info.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace lumivane {

// A fixed face used as it is, at whatever size is asked for. Nothing in the application
// makes one yet; selections that carry one draw with it.
struct FrozenFont {
  Font face;

  friend bool operator==(const FrozenFont&, const FrozenFont&) = default;
};

// A resolved font identifier: what every board surface carries in its configuration and
// hands to the rasterisers, which make fonts of any size from it. An immutable value, so
// rasterisers on other threads may use it freely.
struct FontSelection {
  // Identity of the selections that previews (sidebar, library) build directly; stored
  // nowhere, it only keeps previews apart when selections are compared.
  static constexpr const char* kSidebarPreviewFontId = "mac-sidebar-preview";

  QString fontId;                         // the identifier the selection was resolved from
  std::optional<QString> postScriptName;  // face to load by name; absent for the system font
  // OpenType weight of the system font when no named face is loaded; absent means heavy.
  std::optional<double> systemWeight;
  bool supportsVertical = true;               // the named face may set vertical text
  std::optional<QString> recommendedVariant;  // the 'wght' axis value, as the catalogue writes it
  // The font manager's revision when a device font was resolved, 0 otherwise; a selection
  // resolved after the registered fonts changed differs from one resolved before, so caches
  // keyed by selections set their text again.
  std::int64_t resolvedRevision = 0;
  bool usesMonospacedDigits = false;             // digits of equal advances (clock texts)
  std::shared_ptr<const FrozenFont> frozenFont;  // compared by value

  // The default: the interface sans-serif in heavy weight. Built once.
  static const FontSelection& systemHeavy();
  // What the sidebar and library previews draw with: the regular interface sans-serif.
  static FontSelection sidebarPreview();

  FontSelection withMonospacedDigits(bool on) const;

  // The font to draw with at `pointSize`: the frozen face; else the named face, with the
  // recommended 'wght' value when it is a number and monospaced digits when asked; else the
  // interface sans-serif at `systemWeight` (heavy when absent). Any thread.
  Font font(double pointSize) const;

  friend bool operator==(const FontSelection& a, const FontSelection& b);
};

// The value of a 'wght' axis written as text: the whole text must be a finite number as C's
// strtod reads it in the C locale ("700", "650.5"); empty text, blanks before or after, or
// anything else give no value.
std::optional<double> parseFontVariant(const QString& text);

}  // namespace lumivane
