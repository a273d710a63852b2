#pragma once

#include "model/catalogs/danmaku_led_frame.h"
#include "model/effects/led_stage_effect.h"
#include "model/look/danmaku_color_mode.h"
#include "model/look/led_material_style.h"
#include "model/look/led_text_paint.h"
#include "model/sign/sign_enums.h"
#include "platform/gpu/device.h"
#include "render/danmaku_board_configuration.h"
#include "render/danmaku_board_renderer.h"
#include "text/danmaku_font_selection.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace lumivane {

// One offscreen picture of a sign's board at a fixed time, one picture pixel per board point:
// what the snapshot tool draws. The same request always gives the same picture: the shader
// clock, the rainbow's hue, the text effect and the scrolled distance all follow `timeSeconds`.
struct DanmakuBoardSnapshotRequest {
  QSize pixelSize;
  QString message;
  LEDMaterialStyle materialStyle = LEDMaterialStyle::classic;
  DanmakuColorMode color = DanmakuColorMode::named(DanmakuColorMode::Kind::white);
  double ledPitch = 10;
  double textScale = 2;  // the sign's own default
  DanmakuFontSelection fontSelection = DanmakuFontSelection::systemHeavy();
  DanmakuPlaybackMode playbackMode = DanmakuPlaybackMode::still;
  // The board time; a scrolling text has scrolled this long since it entered the board.
  double timeSeconds = 0;
  DanmakuTextEffect textEffect = DanmakuTextEffect::none;
  double tintScale = 1;
  bool mirrored = false;
  // A paint over the message's glyphs (a gradient or a rainbow per character); none draws the
  // message in `color`.
  std::optional<LEDTextPaint> textPaint;
  // A stage effect drawn over the board (its lane draws the message), still when reduceMotion.
  std::optional<LEDStageEffect> stageEffect;
  bool reduceMotion = false;
  // A border lit in the board's own cells, at `timeSeconds` when it moves.
  DanmakuLEDFrame ledFrame = DanmakuLEDFrame::none();
};

// The configuration a board surface would hand the renderer for the request: the request read
// as a sign and mapped as every board surface maps one (so a text effect shows only on a sign
// that stands still and not under reduce motion), plus the tool's tint and stage effect.
DanmakuBoardConfiguration boardSnapshotConfiguration(const DanmakuBoardSnapshotRequest& request);

// Draws the request on `device` with a renderer of its own and waits for the picture; nothing
// when the board could not be drawn (no grid, no pipeline). Main thread, with the device's
// context current.
std::optional<DanmakuBoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(
    std::shared_ptr<gpu::Device> device, const DanmakuBoardSnapshotRequest& request);

}  // namespace lumivane
