#pragma once

#include "model/catalogs/cell_frame.h"
#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/text_paint.h"
#include "model/sign/sign_enums.h"
#include "model/stage/stage_effect.h"
#include "platform/gpu/device.h"
#include "render/board/board_configuration.h"
#include "render/board/board_renderer.h"
#include "text/font_selection.h"

#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace lumivane {

// One offscreen picture of a sign's board at a fixed time, one picture pixel per board point:
// what the snapshot tool draws. The same request always gives the same picture: the shader
// clock, the rainbow's hue, the text effect and the scrolled distance all follow `timeSeconds`.
struct BoardSnapshotRequest {
  QSize pixelSize;
  QString message;
  MaterialStyle materialStyle = MaterialStyle::classic;
  ColorMode color = ColorMode::named(ColorMode::Kind::white);
  double ledPitch = 10;
  double textScale = 2;  // the sign's own default
  FontSelection fontSelection = FontSelection::systemHeavy();
  PlaybackMode playbackMode = PlaybackMode::still;
  // The board time; a scrolling text has scrolled this long since it entered the board.
  double timeSeconds = 0;
  TextEffect textEffect = TextEffect::none;
  double tintScale = 1;
  bool mirrored = false;
  // A paint over the message's glyphs (a gradient or a rainbow per character); none draws the
  // message in `color`.
  std::optional<TextPaint> textPaint;
  // A stage effect drawn over the board (its lane draws the message), still when reduceMotion.
  std::optional<StageEffect> stageEffect;
  bool reduceMotion = false;
  // A border lit in the board's own cells, at `timeSeconds` when it moves.
  CellFrame ledFrame = CellFrame::none();
};

// The configuration a board surface would hand the renderer for the request: the request read
// as a sign and mapped as every board surface maps one (so a text effect shows only on a sign
// that stands still and not under reduce motion), plus the tool's tint and stage effect.
BoardConfiguration boardSnapshotConfiguration(const BoardSnapshotRequest& request);

// Draws the request on `device` with a renderer of its own and waits for the picture; nothing
// when the board could not be drawn (no grid, no pipeline). Main thread, with the device's
// context current.
std::optional<BoardRenderer::SnapshotPixelBuffer> renderBoardSnapshot(std::shared_ptr<gpu::Device> device,
                                                                      const BoardSnapshotRequest& request);

}  // namespace lumivane
