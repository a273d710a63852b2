// A live board on headless GL for the scene tests: a 32 × 16 board of 10-point cells, one
// picture pixel per point, on a media clock the test sets, with every reported failure kept.
#pragma once

#include "board_test_support.h"
#include "objects/object_render_error.h"
#include "recording_host_view.h"
#include "render/live/live_board.h"

#include <exception>
#include <memory>
#include <vector>

namespace lumivane::testing {

class SceneBoardTest : public GLBoardTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 160;
  static constexpr std::int64_t kColumns = 32;
  static constexpr std::int64_t kRows = 16;

  struct LitCell {
    std::int64_t column, row;
    Pixel pixel;
  };

  void SetUp() override {
    GLBoardTest::SetUp();
    board_ = std::make_unique<LiveBoard>(device_);
    board_->setMediaClock([this] { return mediaTime_; });
    view_ = std::make_unique<RecordingHostView>(*device_);
    view_->bounds = QSizeF(kWidth, kHeight);
    view_->drawable = QSize(kWidth, kHeight);
  }
  void TearDown() override {
    board_.reset();
    view_.reset();
    GLBoardTest::TearDown();
  }

  // A still board in a dense square look, its failures kept in errors_.
  BoardConfiguration sceneBoard() {
    BoardConfiguration configuration;
    configuration.materialStyle = MaterialStyle::denseSquare;
    configuration.playbackMode = PlaybackMode::still;
    configuration.ledPitch = 10;
    configuration.boardTint = {1, 1, 1};
    configuration.liveShaderClock = true;
    configuration.onObjectRenderError = [this](std::exception_ptr error) {
      try {
        std::rethrow_exception(error);
      } catch (const ObjectRenderError& reported) {
        errors_.push_back(reported);
      }
    };
    return configuration;
  }

  void apply(const BoardConfiguration& configuration) {
    board_->setHostedConfiguration(configuration);
    board_->apply(*view_, false);
  }

  // The composed board as the pending layers draw it.
  std::optional<BoardRenderer::SnapshotPixelBuffer> picture() {
    auto drawn = board_->renderer().renderSnapshotPixelBuffer(kWidth, kHeight);
    EXPECT_TRUE(drawn);
    return drawn;
  }
  std::vector<LitCell> litCells() {
    std::vector<LitCell> lit;
    const auto drawn = picture();
    if (!drawn) return lit;
    for (std::int64_t row = 0; row < kRows; ++row) {
      for (std::int64_t column = 0; column < kColumns; ++column) {
        const Pixel pixel = cellCentre(*drawn, kColumns, kRows, column, row);
        if (brightest(pixel) > 100) lit.push_back({column, row, pixel});
      }
    }
    return lit;
  }

  double mediaTime_ = 100;
  std::unique_ptr<LiveBoard> board_;
  std::unique_ptr<RecordingHostView> view_;
  std::vector<ObjectRenderError> errors_;
};

}  // namespace lumivane::testing
