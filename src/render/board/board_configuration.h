#pragma once

#include "model/board/graphic_eq_frame.h"
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"
#include "model/look/color_mode.h"
#include "model/look/glyph_color.h"
#include "model/look/material_style.h"
#include "model/look/text_paint.h"
#include "model/sign/sign_enums.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/texture.h"
#include "render/still/scroll_export_clock.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QPointF>
#include <QString>
#include <QUuid>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// Services of later layers that a board may carry. Only their owners define them; the board
// configuration holds them by pointer.
struct ObjectLiveScene;           // an LED object scene composed into the board
struct RecipeLiveScene;           // a recipe scene composed into the board
class VideoRecordingFrameHandle;  // the frame tap of a video recording

// A tap ripple: each spike with a new id starts a ripple at its location.
struct TapRipple {
  QUuid id;
  QPointF location;  // board view points, y down

  friend bool operator==(const TapRipple&, const TapRipple&) = default;
};

// Receives a failure to compose an object or recipe scene into the board.
using ObjectRenderErrorHandler = std::function<void(std::exception_ptr error)>;

// Seconds since 1970 now: the board time a surface stamps on its configuration.
double currentBoardTimestampSeconds();

// Everything one LED board needs for a frame and the frames after it until the next
// configuration. Every board surface builds one from its model state whenever that state
// changes and hands it to its renderer; nothing else reads it.
//
// Each field starts at the value a surface passes when it has nothing to say for it; the few
// the sign itself decides (message, colour, material, motion, font, pitch) start at the sign's
// own defaults and every surface sets them.
struct BoardConfiguration {
  // The desktop's "reduce flashing lights" preference: dims the flashing parts of a stage
  // effect. Surfaces outside a hosting view pass false.
  bool stageEffectDimFlashing = false;
  // An outside clock drives the board: the renderer never runs the view on its own and draws
  // every frame from `timestamp`.
  bool usesCapturedClock = false;
  // Between configurations the view may run on its own clock, continuing from `timestamp`.
  bool liveShaderClock = false;
  // Seconds between frames while the board animates; absent keeps the view's current rate.
  std::optional<double> ambientFrameInterval;
  // The effect whose brightness the live clock recomputes between configurations.
  TextEffect liveTextEffect = TextEffect::none;
  std::optional<StageEffect> stageEffect;
  // Colour of the stage effect's text cluster.
  ColorMode stageEffectColor = ColorMode::named(ColorMode::Kind::rainbow);
  // A still frame of the stage effect instead of playing it.
  bool stageEffectReduceMotion = false;
  // Drawable size relative to the widget's size in device pixels.
  double renderingScale = 1.0;

  // The text shown; empty shows none.
  QString message;
  // The colour mode is the rainbow: the hue cycles with time.
  bool isRainbow = false;
  // The text colour (ColorMode::tintVector of the sign's colour mode).
  Float3 boardTint{1, 1, 1};
  // The lamp look; selects the board pipeline.
  MaterialStyle materialStyle = MaterialStyle::classic;
  // A 12 × 12 base level pattern, resampled to the grid.
  std::vector<double> legacyLevels;
  // Primary per-cell levels (0 dark ... 1 full) in the grid `directLayout`.
  std::optional<std::vector<double>> directLevels;
  // The text scrolls 96 points per second times this.
  double scrollSpeedMultiplier = 1;
  PlaybackMode playbackMode = PlaybackMode::scrolling;
  ScrollAxis scrollAxis = ScrollAxis::horizontal;
  // Text size factor handed to the rasterisers.
  double textScale = 1;
  FontSelection fontSelection = FontSelection::systemHeavy();
  // Points per LED cell: the grid is GridLayout::forField of the view's bounds and this.
  double ledPitch = 10;
  std::optional<TapRipple> spike;
  // The board must stay calm: a message that neither scrolls nor has an animated effect does
  // not keep the view running; the shaders receive the flag.
  bool isCameraSafe = false;
  // Still text in a field at least as tall as wide may stand vertically.
  bool allowsPortraitTate = false;
  // The board is drawn mirrored left to right, lamps and all.
  bool isMirrored = false;
  // Multiplies the red, green and blue of `boardTint` and `bannerTint`.
  double tintScale = 1;
  // The board time of this configuration: seconds since 1970.
  double timestamp = currentBoardTimestampSeconds();
  // Seconds that advance the scroll and time a stage effect; absent uses the frame time.
  std::optional<double> scrollTimestamp;
  // False pauses the view and draws nothing.
  bool isDisplayActive = true;

  // The LED frame's per-cell levels on the board's grid, merged into the primary levels by
  // taking the larger value per cell.
  std::vector<double> ledFrameLevels;
  bool ledFrameNeedsClock = false;
  // LED cells kept free of text: left, top, right, bottom.
  Float4 ledTextReserve{};

  // The grid in which the direct level and tint arrays are given.
  std::optional<GridLayout> directLayout;
  // The secondary layer (audience comments, roaming balls, QR code), in `directLayout`.
  std::optional<std::vector<double>> directSecondaryLevels;
  std::optional<std::vector<CellTint>> directCellTints;
  std::optional<std::vector<CellTint>> directSecondaryCellTints;
  // Tint of the secondary layer; w above 0.5 shows the layer.
  Float4 secondaryTint{};

  // Per-character paint of the message; when present the message goes through the object
  // compositor instead of the plain text texture.
  std::optional<TextPaint> bannerPaint;
  // Tint of a banner drawn through the compositor; w above 1.5 marks the rainbow.
  Float4 bannerTint{};
  // Receives the scrolled distance and the paint time at each apply.
  std::shared_ptr<ScrollExportClock> scrollExportClock;

  // A camera image bound to the board pass, and whether it shows as an LED mosaic.
  std::shared_ptr<gpu::Texture> cameraTexture;
  bool cameraMosaicEnabled = false;
  std::shared_ptr<VideoRecordingFrameHandle> recordingFrameHandle;

  // The text effect lane (textEffectShaderParameters at `timestamp`): brightness, effect
  // number, contrast weight, 0.
  Float4 textEffectUniform{1, 0, 0, 0};
  bool textEffectNeedsClock = false;
  // Board field vector; x equal to 4 selects the graphic equaliser.
  Float4 boardFieldUniform{};
  bool boardFieldNeedsClock = false;
  // Spectrum frame for the secondary levels, used only by the graphic equaliser.
  std::optional<GraphicEQFrame> graphicEQFrame;
  // A ready text mask used instead of rasterising `message` (the editor's live text).
  std::shared_ptr<const TextMask> textMaskOverride;

  std::shared_ptr<ObjectLiveScene> objectScene;
  std::shared_ptr<RecipeLiveScene> recipeScene;
  // Seconds: the last fallback of the frame interval of a board with a scene.
  double objectFrameInterval = 1.0 / 30;
  // Called, on the main thread, when composing a scene fails.
  ObjectRenderErrorHandler onObjectRenderError;
};

// Fills the fields every board surface derives from the sign's colour and text effect:
// `isRainbow`, `boardTint` (the colour's tint vector), `liveTextEffect`, `textEffectNeedsClock`
// and `textEffectUniform`, the effect's vector at `timestampSeconds`. The vector is computed
// for a zero colour, so that an effect weighs fully whatever the text's colour.
void applySignColorAndEffect(BoardConfiguration& configuration, const ColorMode& color, TextEffect effect,
                             double timestampSeconds);

}  // namespace lumivane
