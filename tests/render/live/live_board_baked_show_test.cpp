/*
 * Plays a tiny baked recording through a whole LiveBoard and reads the cells back from its
 * buffers. SetUp writes the recording below a temporary XDG_DATA_HOME and describes it in the
 * configuration's stage effect; applyAt then sets the time and applies, and cellsOf copies what
 * the layer's current buffer holds. The data home has to be in place before an apply looks for the
 * recording. Device and view draw nothing, so the tests judge the uploaded cells and not a
 * picture.
 */
#include "platform/gpu/null_device.h"
#include "platform/gpu/submission_gate.h"
#include "platform/sha256.h"
#include "render/live/live_board.h"
#include "support/lmrt_writer.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace lumivane {
namespace {

using Layer = BoardRenderer::CellLayer;

// A view of 300 × 100 points that draws nothing.
class QuietHostView : public BoardHostView {
 public:
  QSizeF boundsSize() const override { return {300, 100}; }
  bool isInWindow() const override { return true; }
  QSize drawableSize() const override { return {300, 100}; }
  bool isPaused() const override { return paused_; }
  void setPaused(bool value) override { paused_ = value; }
  void setDrawsOnRequest(bool) override {}
  void setPreferredFramesPerSecond(int) override {}
  bool isSuspendedForVisibility() const override { return false; }
  void draw() override {}
  // There is no pass to render into. The tests do not need one, because the cells are uploaded by
  // the apply.
  std::optional<gpu::RenderPassDescriptor> currentRenderPassDescriptor() override { return std::nullopt; }

 private:
  bool paused_ = true;
};

testing::LmrtCell cell(std::uint8_t drive, std::array<std::uint8_t, 3> tint, std::uint8_t flags = 0) {
  testing::LmrtCell c;
  c.drive = drive;
  // The second plane gets the inverse drive, so reading the wrong plane shows at once: a drive of
  // 51 gives 51/255 = 0.2 on the first and 204/255 = 0.8 on the second.
  c.drive2 = static_cast<std::uint8_t>(255 - drive);
  c.tint = tint;
  c.tint2 = tint;
  c.flags = flags;
  return c;
}

// Two seconds of a 3 × 1 recording at 10 fps, on two planes: frames 0 and 10 are key frames
// with lights of their own, the rest change nothing.
QByteArray recording() {
  using namespace testing;
  std::vector<LmrtRecord> records;
  for (int f = 0; f < 20; ++f) {
    if (f == 0) {
      // Flag 1 makes a cell rainbow on the first plane only, flag 3 in frame 10 on both. A tint of
      // three zeros is read back as no tint.
      records.push_back(lmrtKeyFrame(lmrt::kDualPlane, {cell(255, {255, 0, 0}), cell(0, {}), cell(51, {}, 1)}));
    } else if (f == 10) {
      records.push_back(lmrtKeyFrame(lmrt::kDualPlane, {cell(0, {}, 3), cell(255, {0, 255, 0}), cell(102, {1, 2, 3})}));
    } else {
      // An empty delta keeps the cells as they are, so frames 1 to 9 look like frame 0 and frames
      // 11 to 19 like frame 10.
      records.push_back(lmrtDeltaFrame(lmrt::kDrive, {}));
    }
  }
  return lmrtRecording(3, 1, 10, lmrt::kDualPlane, records).bytes();
}

// T has to match the layer, float for levels and CellTint for tints, since the bytes are copied
// without conversion. A layer without a buffer gives an empty vector, so the comparison fails
// instead of reading through null.
template <class T>
std::vector<T> cellsOf(const LiveBoard& board, Layer layer) {
  const auto& buffer = board.renderer().cellRing(layer).current;
  if (!buffer) return {};
  std::vector<T> values(buffer->lengthBytes() / sizeof(T));
  std::memcpy(values.data(), buffer->contents().data(), values.size() * sizeof(T));
  return values;
}

class LiveBoardBakedShowTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
    // The variable belongs to the whole test process, so its old value is kept for TearDown to put
    // back.
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/lumivane/RuntimeAssets"))));
    const QByteArray bytes = recording();
    QFile file(path(QStringLiteral("data/lumivane/RuntimeAssets/live-board-show.lmvn")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when SetUp returns, which is before a test applies
    // anything.
    ASSERT_EQ(file.write(bytes), bytes.size());

    BakedShow show;
    // Digest and size come from the very bytes that were written, so the asset entry describes the
    // file exactly.
    show.asset = {"live-board-show", sha256HexDigest(bytes).toStdString(), bytes.size()};
    show.duration = 2;
    // At 10 frames per second frame 10 lasts from 1.0 to 1.1 s. The middle of it keeps rounding
    // from picking a neighbour.
    show.posterTime = 1.05;
    StageEffect effect;
    effect.show = StageEffectShow{show};
    configuration_.stageEffect = effect;
    configuration_.ledPitch = 100;  // a 3 × 1 grid
    configuration_.isCameraSafe = true;
  }
  void TearDown() override {
    // qgetenv returns a null array for a variable that was not set and an empty one for a variable
    // set to nothing, so each is restored as it was.
    if (savedDataHome_.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", savedDataHome_);
    }
  }

  void applyAt(double seconds, bool reduceMotion = false) {
    // The show takes its time from this field, so the tests choose a frame without waiting.
    configuration_.scrollTimestamp = seconds;
    configuration_.stageEffectReduceMotion = reduceMotion;
    board_.setHostedConfiguration(configuration_);
    board_.apply(view_, false);
  }

  QByteArray savedDataHome_;
  BoardConfiguration configuration_;
  std::shared_ptr<gpu::NullDevice> device_ = std::make_shared<gpu::NullDevice>();
  // Built from device_, which therefore has to be declared above it.
  LiveBoard board_{device_};
  QuietHostView view_;
};

TEST_F(LiveBoardBakedShowTest, TheBoardsCellsHoldTheRecordingAtTheShowTime) {
  applyAt(0.05);
  EXPECT_EQ(cellsOf<float>(board_, Layer::primaryLevels), (std::vector<float>{1.0f, 0.0f, 0.2f}));
  EXPECT_EQ(cellsOf<float>(board_, Layer::secondaryLevels), (std::vector<float>{0.0f, 1.0f, 0.8f}));
  EXPECT_EQ(cellsOf<CellTint>(board_, Layer::tints), (std::vector<CellTint>{0x01FF0000, 0, kCellTintRainbow}));
  EXPECT_EQ(cellsOf<CellTint>(board_, Layer::secondaryTints), (std::vector<CellTint>{0x01FF0000, 0, 0}));

  // 3.05 s in a show of 2 s is 1.05 s, which at 10 frames per second falls in frame 10.
  applyAt(3.05);  // wraps to the second key frame
  EXPECT_EQ(cellsOf<float>(board_, Layer::primaryLevels), (std::vector<float>{0.0f, 1.0f, 0.4f}));
  EXPECT_EQ(cellsOf<CellTint>(board_, Layer::tints), (std::vector<CellTint>{kCellTintRainbow, 0x0100FF00, 0x01010203}));
  EXPECT_EQ(cellsOf<CellTint>(board_, Layer::secondaryTints),
            (std::vector<CellTint>{kCellTintRainbow, 0x0100FF00, 0x01010203}));
}

TEST_F(LiveBoardBakedShowTest, ReducedMotionShowsThePosterFrame) {
  applyAt(0.05, true);  // the poster time (1.05 s) rather than the show time
  EXPECT_EQ(cellsOf<float>(board_, Layer::primaryLevels), (std::vector<float>{0.0f, 1.0f, 0.4f}));
  EXPECT_EQ(cellsOf<CellTint>(board_, Layer::tints), (std::vector<CellTint>{kCellTintRainbow, 0x0100FF00, 0x01010203}));
}

}  // namespace
}  // namespace lumivane
