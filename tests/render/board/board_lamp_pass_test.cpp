#include "render/board/board_renderer.h"
#include "render/board/board_uniforms.h"
#include "render/board_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumivane {
namespace {

// The dense-square lamp drawn on the CPU, pixel by pixel: which cell a pixel lies in, where in
// the cell, and the lamp's shape around the cell's light. The GPU's two passes must draw the
// same picture.
struct ReferenceBoard {
  int columns;
  int rows;
  QSizeF cellSize;  // points; one picture pixel per point
  bool mirrored;
  std::vector<double> levels;
  std::vector<std::array<double, 3>> colours;

  static double smoothstep(double low, double high, double x) {
    const double t = std::clamp((x - low) / (high - low), 0.0, 1.0);
    return t * t * (3 - 2 * t);
  }
  static double roundBox(double x, double y, double half, double radius) {
    const double qx = std::abs(x) - half + radius;
    const double qy = std::abs(y) - half + radius;
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
  }

  // Blue, green, red, alpha of the pixel at (x, y), over opaque black.
  std::array<int, 4> pixel(int x, int y) const {
    const double width = columns * cellSize.width();
    double px = x + 0.5;
    const double py = y + 0.5;
    if (mirrored) px = width - px;
    const int column = std::clamp(static_cast<int>(std::floor(px / cellSize.width())), 0, columns - 1);
    const int row = std::clamp(static_cast<int>(std::floor(py / cellSize.height())), 0, rows - 1);
    const double shorter = std::min(cellSize.width(), cellSize.height());
    const double lx = ((px / cellSize.width() - column) * 2 - 1) * cellSize.width() / shorter;
    const double ly = ((py / cellSize.height() - row) * 2 - 1) * cellSize.height() / shorter;
    const double aa = 2.0 / shorter * 0.8 + 1e-4;
    const double shape = 1 - smoothstep(-aa, aa, roundBox(lx, ly, 0.93, 0.07));
    const double flat = 0.93 + 0.07 * (1 - (lx * lx + ly * ly) * 0.5);
    const auto cell = static_cast<std::size_t>(row * columns + column);
    const double level = levels[cell];
    const std::array<double, 3> off{0.055, 0.055, 0.06};
    std::array<int, 4> bgra{};
    for (int channel = 0; channel < 3; ++channel) {
      const double surface = off[channel] * (1 - level) + colours[cell][channel] * level * flat;
      bgra[2 - channel] = static_cast<int>(std::lround(std::clamp(surface * shape, 0.0, 1.0) * 255));
    }
    bgra[3] = 255;
    return bgra;
  }
};

class BoardLampPassTest : public testing::GLBoardTest {
 protected:
  static constexpr double kRowCellSide = 12;

  // `renderer` set to one row of square cells, kRowCellSide points a side, lit at these levels
  // in these tints and drawn in `material`.
  static void setUpRow(BoardRenderer& renderer, const std::vector<double>& levels, const std::vector<CellTint>& tints,
                       MaterialStyle material) {
    const auto columns = static_cast<int>(levels.size());
    renderer.setGrid({1, columns, QSizeF(kRowCellSide, kRowCellSide)});
    renderer.advanceLevels(BoardRenderer::CellLayer::primaryLevels, levels);
    renderer.advanceTints(BoardRenderer::CellLayer::tints, tints);
    renderer.setMaterialStyle(material);
    BoardUniformValues values;
    values.viewSize = QSizeF(columns * kRowCellSide, kRowCellSide);
    values.columns = columns;
    values.rows = 1;
    values.materialStyle = material;
    values.isCameraSafe = true;
    renderer.writeUniforms(composeBoardUniforms(values));
  }
};

TEST_F(BoardLampPassTest, TheTwoPassPictureMatchesACellByCellReference) {
  struct Case {
    const char* what;
    QSizeF cellSize;
    bool mirrored;
  };
  const Case cases[] = {
      {"square cells", QSizeF(10, 10), false},
      {"wide cells, mirrored", QSizeF(12, 8), true},
      {"tall cells", QSizeF(7, 11), false},
  };
  constexpr int kColumns = 6;
  constexpr int kRows = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReferenceBoard reference{kColumns, kRows, c.cellSize, c.mirrored, {}, {}};
    std::vector<CellTint> tints;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const double level = ((column + 2 * row) % 5) / 4.0;
        const Float3 colour{column % 2 == 0 ? 1.0f : 0.2f, row % 2 == 0 ? 0.6f : 1.0f, column / 5.0f};
        reference.levels.push_back(level);
        // Tint words keep 8 bits a channel.
        const CellTint word = packCellTint(colour);
        reference.colours.push_back(
            {((word >> 16) & 0xFF) / 255.0, ((word >> 8) & 0xFF) / 255.0, (word & 0xFF) / 255.0});
        tints.push_back(word);
      }
    }

    BoardRenderer renderer(device_);
    renderer.setGrid({kRows, kColumns, c.cellSize});
    renderer.advanceLevels(BoardRenderer::CellLayer::primaryLevels, reference.levels);
    renderer.advanceTints(BoardRenderer::CellLayer::tints, tints);
    renderer.setMaterialStyle(MaterialStyle::denseSquare);
    renderer.setMirrored(c.mirrored);
    const QSizeF view(kColumns * c.cellSize.width(), kRows * c.cellSize.height());
    BoardUniformValues values;
    values.viewSize = view;
    values.columns = kColumns;
    values.rows = kRows;
    values.materialStyle = MaterialStyle::denseSquare;
    values.isCameraSafe = true;
    renderer.writeUniforms(composeBoardUniforms(values));
    renderer.setHostedConfiguration(BoardConfiguration{});
    const int width = static_cast<int>(view.width());
    const int height = static_cast<int>(view.height());
    const auto picture = renderer.renderSnapshotPixelBuffer(width, height);
    ASSERT_TRUE(picture);

    int worst = 0;
    int differing = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Pixel actual = pixelAt(*picture, x, y);
        const std::array<int, 4> expected = reference.pixel(x, y);
        int difference = 0;
        for (std::size_t channel = 0; channel < 4; ++channel) {
          difference = std::max(difference, std::abs(int{actual[channel]} - expected[channel]));
        }
        worst = std::max(worst, difference);
        if (difference > 3) ++differing;
      }
    }
    // Half-float light and the GPU's arithmetic round a little differently.
    EXPECT_LE(worst, 6);
    EXPECT_LE(differing, width * height / 100) << "worst difference " << worst;
  }
}

TEST_F(BoardLampPassTest, ATransparentHousingCoversOnlyWhereLampsAreLitByTheirLevel) {
  // One row: unlit, lit red at full, black (a comment band) at 0.7, lit white at half.
  constexpr int kColumns = 4;
  BoardRenderer renderer(device_);
  setUpRow(renderer, {0, 1, 0.7, 0.5},
           {kCellTintNone, packCellTint({1, 0, 0}), kCellTintCommentBandTag, packCellTint({1, 1, 1})},
           MaterialStyle::denseSquare);
  renderer.setTransparentHousing(true);
  renderer.setHostedConfiguration(BoardConfiguration{});
  const auto picture = renderer.renderSnapshotPixelBuffer(kColumns * 12, 12);
  ASSERT_TRUE(picture);

  EXPECT_EQ(cellCentre(*picture, kColumns, 1, 0, 0), (Pixel{0, 0, 0, 0})) << "an unlit lamp leaves no trace";
  EXPECT_EQ(pixelAt(*picture, 0, 0), (Pixel{0, 0, 0, 0})) << "nor does its housing";
  const Pixel red = cellCentre(*picture, kColumns, 1, 1, 0);
  EXPECT_GE(red[3], 250);
  EXPECT_GE(red[2], 235);
  EXPECT_LE(std::max(red[0], red[1]), 3);
  const Pixel band = cellCentre(*picture, kColumns, 1, 2, 0);
  EXPECT_NEAR(band[3], 0.7 * 255, 4) << "a black cell darkens by its level";
  EXPECT_LE(brightest(band), 2);
  const Pixel half = cellCentre(*picture, kColumns, 1, 3, 0);
  EXPECT_NEAR(half[3], 0.5 * 255, 4);
  // Premultiplied: a white lamp at half level is half white, half covering.
  EXPECT_NEAR(brightest(half), half[3], 16);

  renderer.setTransparentHousing(false);
  const auto opaque = renderer.renderSnapshotPixelBuffer(kColumns * 12, 12);
  ASSERT_TRUE(opaque);
  EXPECT_EQ(cellCentre(*opaque, kColumns, 1, 0, 0)[3], 255) << "an ordinary board stays opaque";
}

// A view clears its drawable to transparent black and draws the lamps without blending; over
// anything else they blend. Both must give the picture blending over transparent black gives,
// bit for bit, where the lamps glow past their cover too; over opaque black it stays opaque.
TEST_F(BoardLampPassTest, LampsOverTransparentBlackDrawWhatBlendingDraws) {
  constexpr int kColumns = 4;
  BoardRenderer renderer(device_);
  setUpRow(renderer, {0, 1, 0.6, 0.3},
           {kCellTintNone, packCellTint({1, 0, 0}), packCellTint({0.2f, 1, 0.4f}), packCellTint({1, 1, 1})},
           MaterialStyle::classic);

  // The board drawn by one pass that starts cleared to `clear`, or that loads a target a pass
  // of its own cleared.
  const auto draw = [&](gpu::ClearColor clear, bool loadsClearedTarget) {
    auto target = device_->makeTexture({kColumns * 12, 12, gpu::PixelFormat::bgra8Unorm});
    auto commands = device_->makeCommandBuffer();
    gpu::RenderPassDescriptor pass = gpu::clearingRenderPass(target, clear);
    if (loadsClearedTarget) {
      commands->makeRenderCommandEncoder(pass)->endEncoding();
      pass.colorAttachment.loadAction = gpu::LoadAction::load;
    }
    EXPECT_TRUE(renderer.encodeBoardPass(pass, *commands));
    gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
    EXPECT_TRUE(gate.commitIfActive(renderer.submissionOwnerID(), commands));
    commands->waitUntilCompleted();
    return target->readBGRA8Pixels();
  };
  const std::vector<std::uint8_t> overNothing = draw({0, 0, 0, 0}, false);
  const std::vector<std::uint8_t> blended = draw({0, 0, 0, 0}, true);
  const std::vector<std::uint8_t> overBlack = draw({0, 0, 0, 1}, false);
  EXPECT_TRUE(renderer.hasBuiltPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic, true}));
  EXPECT_TRUE(renderer.hasBuiltPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic, false}));

  ASSERT_EQ(overNothing.size(), blended.size());
  ASSERT_EQ(overNothing.size(), overBlack.size());
  EXPECT_TRUE(overNothing == blended);
  int glowing = 0;
  for (std::size_t i = 0; i < overNothing.size(); i += 4) {
    const bool light = std::max({overNothing[i], overNothing[i + 1], overNothing[i + 2]}) > 0;
    glowing += light && overNothing[i + 3] < 255 ? 1 : 0;
    EXPECT_EQ(overBlack[i + 3], 255) << "pixel " << i / 4;
    for (std::size_t channel = 0; channel < 3; ++channel) EXPECT_EQ(overBlack[i + channel], overNothing[i + channel]);
  }
  EXPECT_GT(glowing, 0) << "no pixel shows light beside its lamp's cover";
}

}  // namespace
}  // namespace lumivane
