/*
 * Drives a board renderer on a null GPU device with a limited supply of buffers and checks the
 * state it keeps. A grid change builds one buffer ring per cell layer, each advance writes a
 * layer's values into the next buffer of its ring, and a pass is encoded only when the rings hold
 * buffers. The last tests add snapshots, which need a hosted configuration with an active display
 * and a usable size, and which leave an entry in the process-wide submission gate. That gate is
 * shared by the tests, so they compare counts or look up one owner rather than expect an empty
 * gate.
 */
#include "render/board/board_renderer.h"
#include "platform/gpu/encoded_pass.h"
#include "platform/gpu/submission_gate.h"
#include "render/board_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <variant>

namespace lumivane {
namespace {

using Layer = BoardRenderer::CellLayer;
using testing::RationedNullDevice;

constexpr std::array kAllLayers = {Layer::primaryLevels, Layer::secondaryLevels, Layer::tints, Layer::secondaryTints};

// The buffer exposes raw bytes, so the values are copied out with memcpy rather than read through
// a cast pointer. The count is rounded down: a buffer of 10 bytes would give two floats.
std::vector<float> floatsOf(const gpu::Buffer& buffer) {
  std::vector<float> values(buffer.lengthBytes() / sizeof(float));
  std::memcpy(values.data(), buffer.contents().data(), values.size() * sizeof(float));
  return values;
}

std::vector<CellTint> wordsOf(const gpu::Buffer& buffer) {
  std::vector<CellTint> values(buffer.lengthBytes() / sizeof(CellTint));
  std::memcpy(values.data(), buffer.contents().data(), values.size() * sizeof(CellTint));
  return values;
}

bool allZero(const gpu::Buffer& buffer) {
  const auto bytes = buffer.contents();
  return std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; });
}

// The device must stay declared before the renderer, because members are initialized in
// declaration order and the renderer is built from it. Tests keep this pointer to change the
// buffer allowance while the renderer is in use.
class BoardRendererStateTest : public ::testing::Test {
 protected:
  std::shared_ptr<RationedNullDevice> device_ = std::make_shared<RationedNullDevice>();
  BoardRenderer renderer_{device_};
};

TEST_F(BoardRendererStateTest, FreshRendererHoldsTheInitialState) {
  EXPECT_EQ(renderer_.textSize(), QSizeF(1, 1));
  EXPECT_EQ(renderer_.grid(), (GridLayout{1, 1, QSizeF(1, 1)}));
  EXPECT_FALSE(renderer_.lastUniforms().has_value());
  EXPECT_FALSE(renderer_.materialStyle().has_value());
  EXPECT_FALSE(renderer_.hostedConfiguration().has_value());
  EXPECT_FALSE(renderer_.submissionOwnerID().isNull());
  // The temporary renderer is built on the same device, so the ID has to differ per renderer and
  // not per device.
  EXPECT_NE(renderer_.submissionOwnerID(), BoardRenderer(device_).submissionOwnerID());
}

TEST_F(BoardRendererStateTest, AGridChangeMakesFourZeroFilledRingsOfThreeBuffers) {
  EXPECT_TRUE(renderer_.setGrid({10, 40, QSizeF(5, 5)}));
  for (Layer layer : kAllLayers) {
    const CellBufferRing& ring = renderer_.cellRing(layer);
    ASSERT_EQ(ring.buffers.size(), 3u);
    for (const auto& buffer : ring.buffers) {
      // One four-byte value per cell: 10 × 40 is 400 cells, or 1600 bytes. Level and tint layers
      // have the same size, so one check serves all four rings.
      EXPECT_EQ(buffer->lengthBytes(), 400u * 4u);
      EXPECT_TRUE(allZero(*buffer));
    }
    EXPECT_EQ(ring.nextIndex, 0);
    EXPECT_EQ(ring.current, ring.buffers.front());
  }
  // The same grid again keeps the rings; only the cell size changing is a new grid.
  const auto first = renderer_.cellRing(Layer::tints).buffers.front();
  EXPECT_FALSE(renderer_.setGrid({10, 40, QSizeF(5, 5)}));
  EXPECT_EQ(renderer_.cellRing(Layer::tints).buffers.front(), first);
  EXPECT_TRUE(renderer_.setGrid({10, 40, QSizeF(5, 6)}));
  EXPECT_NE(renderer_.cellRing(Layer::tints).buffers.front(), first);
}

TEST_F(BoardRendererStateTest, AdvancingARingUsesItsBuffersInRotation) {
  renderer_.setGrid({2, 2, QSizeF(1, 1)});
  // The list is copied once after the grid is set, so each step compares with the original order.
  // The first advance fills buffer 0, which was already current with nextIndex 0; the fourth wraps
  // round to it again.
  const auto buffers = renderer_.cellRing(Layer::secondaryLevels).buffers;
  const std::size_t expected[] = {0, 1, 2, 0};
  for (std::size_t index : expected) {
    renderer_.advanceLevels(Layer::secondaryLevels, {0.5});
    EXPECT_EQ(renderer_.cellRing(Layer::secondaryLevels).current, buffers[index]);
  }
  // The other rings did not move.
  EXPECT_EQ(renderer_.cellRing(Layer::primaryLevels).current, renderer_.cellRing(Layer::primaryLevels).buffers[0]);
}

TEST_F(BoardRendererStateTest, LayersAreTruncatedOrPaddedToTheGrid) {
  renderer_.setGrid({1, 3, QSizeF(1, 1)});
  struct Case {
    const char* what;
    std::vector<double> levels;
    std::vector<CellTint> tints;
    std::vector<float> expectedLevels;
    std::vector<CellTint> expectedTints;
  };
  const Case cases[] = {
      {"exact", {0.25, 0.5, 1}, {1, 2, 3}, {0.25f, 0.5f, 1}, {1, 2, 3}},
      {"longer is truncated",
       {0.1, 0.2, 0.3, 0.4},
       {0x01FF0000, kCellTintRainbow, 5, 6},
       {0.1f, 0.2f, 0.3f},
       {0x01FF0000, kCellTintRainbow, 5}},
      {"shorter is padded with zeros", {0.75}, {0x01000001}, {0.75f, 0, 0}, {0x01000001, 0, 0}},
      {"empty", {}, {}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fill every buffer of the rings with stale values first, so padding must overwrite them.
    for (int i = 0; i < 3; ++i) {
      // Three rounds write once to each of the three buffers, wherever the rotation stands. Each
      // case makes four advances in all, so the next case starts one buffer further on and still
      // finds stale nines there.
      renderer_.advanceLevels(Layer::primaryLevels, {9, 9, 9});
      renderer_.advanceTints(Layer::tints, {9, 9, 9});
    }
    renderer_.advanceLevels(Layer::primaryLevels, c.levels);
    renderer_.advanceTints(Layer::tints, c.tints);
    // Levels go in as doubles and are stored as floats, so the expected values are float literals.
    // The comparison is exact, and a double 0.1 would not equal the stored value.
    EXPECT_EQ(floatsOf(*renderer_.cellRing(Layer::primaryLevels).current), c.expectedLevels);
    EXPECT_EQ(wordsOf(*renderer_.cellRing(Layer::tints).current), c.expectedTints);
  }
}

TEST_F(BoardRendererStateTest, AFailedRingAllocationLeavesNoBufferToDrawPast) {
  renderer_.setGrid({2, 2, QSizeF(1, 1)});
  // Shows that a ring existed before the failure, so the null pointers below come from the failed
  // change and not from a renderer that never had a ring.
  ASSERT_NE(renderer_.cellRing(Layer::primaryLevels).current, nullptr);
  // Enough for the first ring and part of the second; the third gets nothing.
  device_->buffersLeft = 5;
  renderer_.setGrid({10, 40, QSizeF(1, 1)});
  for (Layer layer : kAllLayers) {
    // No ring keeps anything, not even the first, which could get all three of its buffers. The
    // old 2 × 2 buffers must go too: they hold 4 values each, and a draw over the new grid would
    // read 400.
    EXPECT_TRUE(renderer_.cellRing(layer).buffers.empty());
    EXPECT_EQ(renderer_.cellRing(layer).current, nullptr);
  }
  renderer_.advanceLevels(Layer::primaryLevels, std::vector<double>(400, 1.0));  // nothing to fill

  auto target = device_->makeTexture({8, 8, gpu::PixelFormat::bgra8Unorm});
  gpu::RenderPassDescriptor pass;
  pass.colorAttachment.texture = target;
  auto commands = device_->makeCommandBuffer();
  EXPECT_FALSE(renderer_.encodeBoardPass(pass, *commands));
  EXPECT_TRUE(commands->passes().empty());

  // Memory back: the next grid change makes every ring again. A ring that gets fewer than
  // three buffers works with those it has.
  device_->buffersLeft = 10;
  // The grid has to differ from the failed one, here 41 instead of 40, because setting an equal
  // grid leaves the rings as they are, even when they are empty.
  renderer_.setGrid({10, 41, QSizeF(1, 1)});
  EXPECT_EQ(renderer_.cellRing(Layer::secondaryTints).buffers.size(), 1u);
  renderer_.advanceTints(Layer::secondaryTints, {7});
  renderer_.advanceTints(Layer::secondaryTints, {8});
  // With a single buffer each advance lands in the same place, so the 8 has replaced the 7.
  EXPECT_EQ(wordsOf(*renderer_.cellRing(Layer::secondaryTints).current).front(), 8u);
  auto again = device_->makeCommandBuffer();
  // This renderer has had no uniforms written and no configuration hosted, so encoding a pass
  // depends on neither.
  EXPECT_TRUE(renderer_.encodeBoardPass(pass, *again));
}

// Without a device the renderer still records plain state, such as the grid and the last uniforms,
// while whatever needs GPU memory stays empty or null. Callers can make the same calls in both
// situations and learn the outcome from the return values.
TEST(BoardRendererWithoutDeviceTest, StaysInertWhateverIsAsked) {
  BoardRenderer renderer(nullptr);
  BoardConfiguration view;
  view.message = QStringLiteral("HELLO");
  renderer.setHostedConfiguration(view);
  EXPECT_TRUE(renderer.setGrid({4, 4, QSizeF(2, 2)}));
  renderer.advanceLevels(Layer::primaryLevels, {1, 1});
  renderer.advanceTints(Layer::tints, {1});
  EXPECT_TRUE(renderer.cellRing(Layer::primaryLevels).buffers.empty());
  renderer.applyTextMaskOverride(testing::blockTextMask(QSize(4, 4), QRect(0, 0, 2, 2)));
  EXPECT_EQ(renderer.inkSums(), nullptr);
  // The 4 × 4 mask was not taken over, so the size keeps its initial value.
  EXPECT_EQ(renderer.textSize(), QSizeF(1, 1));
  renderer.writeUniforms({});
  EXPECT_TRUE(renderer.lastUniforms().has_value());
  renderer.warmPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic});
  EXPECT_EQ(renderer.boardPipeline(gpu::PixelFormat::bgra8Unorm), nullptr);
  // A second device supplies a real command buffer and target, so the refusal below can only come
  // from the renderer's own lack of a device.
  gpu::NullDevice other;
  auto commands = other.makeCommandBuffer();
  gpu::RenderPassDescriptor pass;
  pass.colorAttachment.texture = other.makeTexture({4, 4, gpu::PixelFormat::bgra8Unorm});
  EXPECT_FALSE(renderer.encodeBoardPass(pass, *commands));
  EXPECT_FALSE(renderer.renderSnapshotPixelBuffer(4, 4).has_value());
}

TEST_F(BoardRendererStateTest, MirroringSetsItsLaneInTheWrittenBlock) {
  BoardUniforms uniforms;
  uniforms.camera = {1, 0, 0, 0};
  renderer_.writeUniforms(uniforms);
  EXPECT_EQ(renderer_.lastUniforms()->camera, (Float4{1, 0, 0, 0}));
  // Mirroring rewrites the current block at once; the other lanes stay.
  renderer_.setMirrored(true);
  EXPECT_EQ(renderer_.lastUniforms()->camera, (Float4{1, 1, 0, 0}));
  // The caller's block still has 0 in the second lane. The renderer puts its own mirror flag there
  // on every write, so callers need not know about mirroring.
  renderer_.writeUniforms(uniforms);
  EXPECT_EQ(renderer_.lastUniforms()->camera, (Float4{1, 1, 0, 0}));
  renderer_.setMirrored(false);
  EXPECT_EQ(renderer_.lastUniforms()->camera, (Float4{1, 0, 0, 0}));
}

TEST_F(BoardRendererStateTest, TheGateForgetsARendererWhenItGoes) {
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  gate.markLaunched();
  std::size_t trackedWhileAlive = 0;
  {
    // The inner scope ends the renderer's life between the two counts. The configuration, grid and
    // uniforms are set before the snapshot, whose success is what puts this renderer into the
    // gate's records.
    BoardRenderer renderer(device_);
    renderer.setHostedConfiguration(BoardConfiguration{});
    renderer.setGrid({2, 2, QSizeF(4, 4)});
    renderer.writeUniforms({});
    ASSERT_TRUE(renderer.renderSnapshotPixelBuffer(8, 8).has_value());
    // Declared after the renderer, so it is destroyed first and the gate is unlocked again before
    // the renderer's destructor runs.
    const auto held = gate.lock();
    trackedWhileAlive = gate.trackedCount(held);
  }
  const auto held = gate.lock();
  // Compared as a difference, since other renderers in the process may have entries of their own
  // in the shared gate.
  EXPECT_EQ(gate.trackedCount(held), trackedWhileAlive - 1);
}

TEST_F(BoardRendererStateTest, SnapshotsAreRefusedWithoutCommittingAnything) {
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  gate.markLaunched();
  // Grid and uniforms are in place for every case, so a refusal can only be due to the
  // configuration or the size.
  renderer_.setGrid({2, 2, QSizeF(4, 4)});
  renderer_.writeUniforms({});
  BoardConfiguration inactive;
  inactive.isDisplayActive = false;
  struct Case {
    const char* what;
    std::optional<BoardConfiguration> configuration;
    std::int64_t width;
    std::int64_t height;
  };
  const Case cases[] = {
      {"no configuration", std::nullopt, 8, 8},
      {"display inactive", inactive, 8, 8},
      {"zero width", BoardConfiguration{}, 0, 8},
      {"negative height", BoardConfiguration{}, 8, -1},
      {"wider than any texture", BoardConfiguration{}, gpu::NullDevice::kMaxTextureSide + 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    renderer_.setHostedConfiguration(c.configuration);
    EXPECT_FALSE(renderer_.renderSnapshotPixelBuffer(c.width, c.height).has_value());
    const auto held = gate.lock();
    // Looked up by this renderer's ID, so entries of other renderers do not matter. Null means
    // that the refused snapshot left no command buffer behind.
    EXPECT_EQ(gate.removeTrackedCommandBuffer(held, renderer_.submissionOwnerID()), nullptr);
  }
}

}  // namespace
}  // namespace lumivane
