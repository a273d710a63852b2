#pragma once

#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_enums.h"
#include "render/board/board_configuration.h"
#include "render/board/effect_choice.h"

#include <QString>

#include <variant>

namespace lumivane {

class InstalledFonts;
class SignModel;
class SignLook;
struct SavedSign;

// The font identifiers of the preview boards: option tiles, time tiles and library presets
// draw in the regular system font under the first; saved-sign previews whose font has no
// PostScript name under the second.
inline constexpr const char* kSidebarPreviewFontId = FontSelection::kSidebarPreviewFontId;
inline constexpr const char* kSavedPreviewFontId = "mac-saved-preview";

// The option tiles' kinds and values: LED shape, colour, motion, direction, size, effect (a
// text effect or the bouncing balls) and the time panel's overlay.
struct OptionTile {
  using Value = std::variant<MaterialStyle, ColorMode, PlaybackMode, ScrollAxis, TextSizePreset, EffectChoice,
                             DynamicOverlayKind>;
  Value value;
};

// The board of an option tile: the common preview values (the text "123" in the model's colour
// and the look's material, still, text scale 4, pitch 4, the regular system font) with only
// the tile's own fields changed. The size tiles show 1.5, 2.5 and 4; an effect tile shows its
// effect only with reduce motion off; the balls tile is ballsPreview.
BoardConfiguration optionPreview(const SignModel& model, const SignLook& look, bool reduceMotion,
                                 bool dimFlashingLights, const OptionTile& tile, double seconds);
// The still board of the bouncing-balls tile: five sample balls with two fainter trail dots
// each, in the balls' palette, drawn into the secondary layer of a 35 × 14 grid over "123".
BoardConfiguration ballsPreview(const SignModel& model, const SignLook& look, bool dimFlashingLights);
// The sample text standing for an overlay kind: clock "12:34", number "42", countdown "5:00",
// stopwatch "0:42", none "".
QString overlaySampleText(DynamicOverlayKind kind);
// The board of a saved sign's row: the sign's message (the fallback text when it is empty),
// colour, material and motion, its text scale × 1.25, its font when that has a PostScript name
// (else the regular system font under kSavedPreviewFontId), and its text effect only while it
// stands still and reduce motion is off.
BoardConfiguration savedSignPreview(const SavedSign& sign, InstalledFonts& fonts, const QString& fallbackText,
                                    bool reduceMotion, bool dimFlashingLights, double seconds);
// The library's preset tiles: the template text in the board's colour and material, regular system
// font, still, text scale 4, pitch 4.
BoardConfiguration presetPreview(const QString& text, const SignModel& model, const SignLook& look,
                                 bool dimFlashingLights, double seconds);

}  // namespace lumivane
