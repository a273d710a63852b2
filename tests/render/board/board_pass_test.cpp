/*
 * Encodes boards on a null device and reads the recorded passes back, to check what each pass
 * binds and when pipelines are built. The fixture prepares a renderer with a grid and uniforms;
 * encode runs it into a fresh command buffer, and bindingsOf turns every pass into maps by slot.
 * The later tests follow pipelines by key: a pass builds the one it needs at once, while a warmed
 * one arrives only when the device's completions are polled. Failed builds are followed through
 * the captured log, where a repeated failure must not repeat its line.
 */
#include "platform/bundle.h"
#include "platform/gpu/encoded_pass.h"
#include "platform/gpu/gpu_error.h"
#include "render/board/board_renderer.h"
#include "render/board_test_support.h"
#include "support/captured_log.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace lumivane {
namespace {

using Layer = BoardRenderer::CellLayer;
using Key = BoardRenderer::PipelineKey;
using testing::CapturedLog;
using testing::RationedNullDevice;

// Both log tests capture this category and count all its messages, so any additional line logged
// here would fail them.
constexpr const char* kGPULogCategory = "lumivane.gpu";

// What one pass bound, by stage and slot.
struct Bindings {
  bool isCompute = false;
  // One map can serve both stages because a pass is either compute or render, so their slots never
  // meet.
  std::map<int, std::shared_ptr<gpu::Buffer>> buffers;  // compute and vertex stages
  std::map<int, std::shared_ptr<gpu::Buffer>> fragmentBuffers;
  std::map<int, std::shared_ptr<gpu::Texture>> textures;  // compute stage
  std::map<int, std::shared_ptr<gpu::Texture>> fragmentTextures;
  // Samplers bound for other stages are not recorded.
  std::map<int, std::shared_ptr<gpu::SamplerState>> samplers;  // compute stage
  std::vector<gpu::command::DrawTriangles> draws;
  std::vector<gpu::command::DispatchThreadgroups> dispatches;
  int pipelines = 0;
};

// Replays the commands in order, so a slot bound twice keeps its last binding. Draws and
// dispatches do not remember what was bound when they were issued; the result describes a pass
// fully only if it binds everything before a single draw or dispatch.
Bindings bindingsOf(const gpu::EncodedPass& pass) {
  Bindings b;
  // A pass without a render pass descriptor is taken as compute.
  b.isCompute = !pass.renderPass.has_value();
  for (const gpu::PassCommand& command : pass.commands) {
    if (const auto* buffer = std::get_if<gpu::command::BindBuffer>(&command)) {
      (buffer->stage == gpu::BindingStage::fragment ? b.fragmentBuffers : b.buffers)[buffer->index] = buffer->buffer;
    } else if (const auto* texture = std::get_if<gpu::command::BindTexture>(&command)) {
      (texture->stage == gpu::BindingStage::fragment ? b.fragmentTextures : b.textures)[texture->index] =
          texture->texture;
    } else if (const auto* sampler = std::get_if<gpu::command::BindSampler>(&command)) {
      if (sampler->stage == gpu::BindingStage::compute) b.samplers[sampler->index] = sampler->sampler;
    } else if (const auto* draw = std::get_if<gpu::command::DrawTriangles>(&command)) {
      b.draws.push_back(*draw);
    } else if (const auto* dispatch = std::get_if<gpu::command::DispatchThreadgroups>(&command)) {
      b.dispatches.push_back(*dispatch);
    } else if (std::holds_alternative<gpu::command::SetRenderPipeline>(command) ||
               std::holds_alternative<gpu::command::SetComputePipeline>(command)) {
      // Render and compute pipelines share one count, so a pass that sets its pipeline twice shows
      // up as 2.
      ++b.pipelines;
    }
  }
  return b;
}

// The three passes of one board: ink coverage, cell light, lamps.
struct BoardPasses {
  Bindings coverage;
  Bindings light;
  Bindings lamps;
};

class BoardPassTest : public ::testing::Test {
 protected:
  // Ten rows of 40 cells. Setting the grid creates the per-cell rings, without which
  // encodeBoardPass refuses to encode.
  void SetUp() override {
    renderer_.setGrid({10, 40, QSizeF(5, 5)});
    renderer_.writeUniforms({});
  }

  // Encodes one board into a fresh command buffer; its passes, or none when nothing was encoded.
  std::optional<BoardPasses> encode(gpu::PixelFormat format = gpu::PixelFormat::bgra8Unorm) {
    // A buffer of its own for each call makes the pass indices below start at zero.
    auto commands = device_->makeCommandBuffer();
    gpu::RenderPassDescriptor pass;
    pass.colorAttachment.texture = device_->makeTexture({16, 16, format});
    if (!renderer_.encodeBoardPass(pass, *commands)) {
      // A refused board must leave no half-encoded passes behind.
      EXPECT_TRUE(commands->passes().empty());
      return std::nullopt;
    }
    // Composed layers come first, in passes of their own.
    const auto& passes = commands->passes();
    // Composing adds two passes ahead of the board's three. The snapshot is asked for after
    // encoding, so this relies on the renderer still holding it then.
    const std::size_t layerPasses = renderer_.pendingObjectSnapshot() ? 2 : 0;
    EXPECT_EQ(passes.size(), 3 + layerPasses);
    // The expectation above does not stop the function; returning here keeps the indexing below
    // within the passes.
    if (passes.size() != 3 + layerPasses) return std::nullopt;
    return BoardPasses{bindingsOf(passes[layerPasses]), bindingsOf(passes[layerPasses + 1]),
                       bindingsOf(passes[layerPasses + 2])};
  }

  // Declared before the renderer, since members are initialised in order of declaration and the
  // renderer is built from the device.
  std::shared_ptr<RationedNullDevice> device_ = std::make_shared<RationedNullDevice>();
  BoardRenderer renderer_{device_};
};

TEST_F(BoardPassTest, TwoCellPassesOverTheGridThenOneTriangleOfLamps) {
  const auto passes = encode();
  ASSERT_TRUE(passes);
  const auto& [coverage, light, lamps] = *passes;
  // 40 × 10 cells in groups of 8 × 8.
  for (const Bindings* cellPass : {&coverage, &light}) {
    EXPECT_TRUE(cellPass->isCompute);
    EXPECT_EQ(cellPass->pipelines, 1);
    ASSERT_EQ(cellPass->dispatches.size(), 1u);
    // 40 / 8 = 5 groups across. 10 / 8 is rounded up to 2 down, as a single group would leave the
    // last two rows without light.
    EXPECT_EQ(cellPass->dispatches[0].x, 5);
    EXPECT_EQ(cellPass->dispatches[0].y, 2);
    EXPECT_EQ(cellPass->dispatches[0].z, 1);
  }
  EXPECT_FALSE(lamps.isCompute);
  EXPECT_EQ(lamps.pipelines, 1);
  ASSERT_EQ(lamps.draws.size(), 1u);
  EXPECT_EQ(lamps.draws[0].vertexStart, 0);
  // The number of vertices does not grow with the grid: all 400 cells are drawn by these three.
  EXPECT_EQ(lamps.draws[0].vertexCount, 3);
  EXPECT_EQ(lamps.draws[0].instanceCount, 1);

  // The light pass reads every per-cell layer; all three passes read the one uniform block.
  EXPECT_EQ(light.buffers.at(0), renderer_.cellRing(Layer::primaryLevels).current);
  EXPECT_EQ(light.buffers.at(2), renderer_.cellRing(Layer::secondaryLevels).current);
  EXPECT_EQ(light.buffers.at(3), renderer_.cellRing(Layer::tints).current);
  EXPECT_EQ(light.buffers.at(4), renderer_.cellRing(Layer::secondaryTints).current);
  const auto& uniforms = light.buffers.at(1);
  ASSERT_NE(uniforms, nullptr);
  // Pins the size of the block that the shaders read; a change to its fields that alters the size
  // has to be made on both sides.
  EXPECT_EQ(uniforms->lengthBytes(), 176u);
  EXPECT_EQ(coverage.buffers.at(1), uniforms);
  EXPECT_EQ(lamps.buffers.at(1), uniforms);
  // The fragment stage takes the block at slot 0, unlike the compute and vertex stages, which take
  // it at slot 1.
  EXPECT_EQ(lamps.fragmentBuffers.at(0), uniforms);

  // Cell textures, one texel per cell, handed from pass to pass.
  const auto& ink = coverage.textures.at(4);
  const auto& emoji = coverage.textures.at(5);
  for (const auto& cellTexture : {ink, emoji, light.textures.at(6), light.textures.at(7)}) {
    ASSERT_NE(cellTexture, nullptr);
    EXPECT_EQ(cellTexture->width(), 40);
    EXPECT_EQ(cellTexture->height(), 10);
  }
  EXPECT_EQ(light.textures.at(4), ink);
  EXPECT_EQ(light.textures.at(5), emoji);
  EXPECT_EQ(light.textures.at(6), renderer_.cellLightTexture());
  EXPECT_EQ(lamps.fragmentTextures.at(0), renderer_.cellLightTexture());
  EXPECT_EQ(lamps.fragmentTextures.at(1), light.textures.at(7));

  // The same grid keeps its cell textures; another size makes new ones.
  const auto again = encode();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->light.textures.at(6), renderer_.cellLightTexture());
  // Only the row count changes, from 10 to 12, which is enough to need textures of another height.
  renderer_.setGrid({12, 40, QSizeF(5, 5)});
  const auto resized = encode();
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->light.textures.at(6)->height(), 12);
}

TEST_F(BoardPassTest, ABoardWithoutTextReadsZeroSumsAndTransparentTextures) {
  const auto passes = encode();
  ASSERT_TRUE(passes);
  // With no text the size is one point by one, not zero, and the sums bound in its place are one
  // texel.
  EXPECT_EQ(renderer_.textSize(), QSizeF(1, 1));
  const auto& inkSums = passes->coverage.textures.at(0);
  const auto& emojiSums = passes->coverage.textures.at(1);
  ASSERT_NE(inkSums, nullptr);
  ASSERT_NE(emojiSums, nullptr);
  // Ink needs one sum per texel, emoji four, one for each colour channel and alpha.
  EXPECT_EQ(inkSums->pixelFormat(), gpu::PixelFormat::r32Uint);
  EXPECT_EQ(emojiSums->pixelFormat(), gpu::PixelFormat::rgba32Uint);
  EXPECT_EQ(inkSums->width(), 1);
  EXPECT_EQ(emojiSums->height(), 1);
  // A filtering sampler would make the integer sums read as zero.
  EXPECT_EQ(passes->coverage.samplers.at(0), nullptr);
  // at() needs an entry, so the pass has to bind a null sampler explicitly. Leaving the slot alone
  // would not pass.
  EXPECT_EQ(passes->coverage.samplers.at(1), nullptr);

  const auto& transparent = passes->light.textures.at(2);
  ASSERT_NE(transparent, nullptr);
  EXPECT_EQ(transparent->width(), 1);
  EXPECT_EQ(transparent->readBGRA8Pixels(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  // Slot 2 of the light pass holds colour, not integer sums, and so does get a sampler.
  EXPECT_NE(passes->light.samplers.at(2), nullptr);
}

TEST_F(BoardPassTest, ATextMaskIsReadThroughItsSums) {
  TextMask mask = testing::blockTextMask(QSize(20, 10), QRect(2, 2, 5, 5));
  // The alpha byte of the fourth pixel in the top row. One pixel that is not blank is enough for
  // the emoji layer to get sums of its own.
  mask.emojiPixels[4 * 3 + 3] = static_cast<char>(0xFF);
  renderer_.applyTextMaskOverride(mask);
  ASSERT_NE(renderer_.inkSums(), nullptr);
  const auto passes = encode();
  ASSERT_TRUE(passes);
  for (int slot : {0, 1}) {
    const auto& sums = passes->coverage.textures.at(slot);
    ASSERT_NE(sums, nullptr);
    // The sums have one texel for each pixel of the mask, for ink and emoji alike.
    EXPECT_EQ(sums->width(), 20);
    EXPECT_EQ(sums->height(), 10);
  }

  // A blank emoji layer is read as the zero sums a message without emoji has.
  renderer_.applyTextMaskOverride(testing::blockTextMask(QSize(20, 10), QRect(2, 2, 5, 5)));
  const auto plain = encode();
  ASSERT_TRUE(plain);
  // The ink keeps its full-size sums while the emoji slot falls back to one texel, so the two are
  // chosen independently.
  EXPECT_EQ(plain->coverage.textures.at(0)->width(), 20);
  EXPECT_EQ(plain->coverage.textures.at(1)->width(), 1);
  EXPECT_EQ(plain->coverage.textures.at(1)->pixelFormat(), gpu::PixelFormat::rgba32Uint);

  // Without a mask the sums go with the text.
  renderer_.applyTextMaskOverride(TextMask{});
  EXPECT_EQ(renderer_.inkSums(), nullptr);
  const auto cleared = encode();
  ASSERT_TRUE(cleared);
  // The slot is still bound, now to the one-texel sums of a board without text.
  EXPECT_EQ(cleared->coverage.textures.at(0)->width(), 1);
}

TEST_F(BoardPassTest, ComposedLayersAreSampledInPlaceOfTheSums) {
  // The plain text has sums of its own here, so the test shows that composed layers win over them
  // and do not merely fill an empty slot.
  renderer_.applyTextMaskOverride(testing::blockTextMask(QSize(20, 10), QRect(2, 2, 5, 5)));
  renderer_.setPendingObjectSnapshot(ObjectRenderSnapshot{QSizeF(40, 30), {}});
  const auto passes = encode();
  ASSERT_TRUE(passes);
  const auto& text = passes->coverage.textures.at(0);
  const auto& ownership = passes->coverage.textures.at(3);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(ownership, nullptr);
  // Plain sums would be r32Uint in this slot; the format tells which of the two the pass reads.
  EXPECT_EQ(text->pixelFormat(), gpu::PixelFormat::bgra8Unorm);
  EXPECT_EQ(text->width(), 40) << "the composed canvas, not the plain text";
  EXPECT_EQ(ownership->pixelFormat(), gpu::PixelFormat::rgba16Float);
  for (int slot : {0, 1, 3}) EXPECT_NE(passes->coverage.samplers.at(slot), nullptr) << "colours are filtered";
}

TEST_F(BoardPassTest, NothingIsEncodedWithoutWhatThePassNeeds) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*prepare)(BoardRenderer&);
  };
  const Case cases[] = {
      {"empty grid", [](BoardRenderer& r) { r.setGrid(GridLayout{}); }},
      {"no grid given yet: no rings", [](BoardRenderer&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new renderer for each case, because the fixture's already has a grid. The uniforms are
    // written, which leaves the grid as the only thing missing.
    BoardRenderer renderer(device_);
    renderer.writeUniforms({});
    c.prepare(renderer);
    auto commands = device_->makeCommandBuffer();
    gpu::RenderPassDescriptor pass;
    pass.colorAttachment.texture = device_->makeTexture({4, 4, gpu::PixelFormat::bgra8Unorm});
    EXPECT_FALSE(renderer.encodeBoardPass(pass, *commands));
    EXPECT_TRUE(commands->passes().empty());
    // The empty command buffer still completes: nothing failed.
    commands->commit();
    commands->waitUntilCompleted();
    // Refusing to encode is no error of the command buffer, so a caller may commit it as usual.
    EXPECT_EQ(commands->status(), gpu::CommandBufferStatus::completed);
  }
  // A pass without an attachment texture.
  auto commands = device_->makeCommandBuffer();
  // The fixture's renderer has its grid and uniforms, so only the missing texture can be the
  // reason for refusing.
  EXPECT_FALSE(renderer_.encodeBoardPass(gpu::RenderPassDescriptor{}, *commands));
}

TEST_F(BoardPassTest, APassBeforeAnyMaterialDrawsTheComponentLamp) {
  // No material has been set at this point, so the pass has to fall back to a default.
  ASSERT_TRUE(encode());
  EXPECT_TRUE(renderer_.hasBuiltPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::component}));
  renderer_.setMaterialStyle(MaterialStyle::nixie);
  ASSERT_TRUE(encode(gpu::PixelFormat::rgba16Float));
  EXPECT_TRUE(renderer_.hasBuiltPipeline({gpu::PixelFormat::rgba16Float, MaterialStyle::nixie}));
  // The second pass must build only for the material set before it; the component pipeline exists
  // for the first format alone.
  EXPECT_FALSE(renderer_.hasBuiltPipeline({gpu::PixelFormat::rgba16Float, MaterialStyle::component}));
}

TEST_F(BoardPassTest, WarmingBuildsEachKeyOnceInTheBackground) {
  const Key key{BoardRenderer::kViewPixelFormat, MaterialStyle::heart};
  renderer_.warmPipeline(key);
  // The first build is still in flight, so this request must join it and not start a second.
  renderer_.warmPipeline(key);
  EXPECT_EQ(device_->asyncPipelineBuilds, 1);
  EXPECT_TRUE(renderer_.isWarmingPipeline(key));
  EXPECT_FALSE(renderer_.hasBuiltPipeline(key));
  // Background builds are delivered only here, which lets the test look at the state in between.
  device_->pollCompletions();
  EXPECT_FALSE(renderer_.isWarmingPipeline(key));
  EXPECT_TRUE(renderer_.hasBuiltPipeline(key));
  renderer_.warmPipeline(key);
  // A key that is already built is not built again by warming.
  EXPECT_EQ(device_->asyncPipelineBuilds, 1);
}

TEST_F(BoardPassTest, APassWhileItsKeyIsWarmingBuildsAtOnce) {
  // Warming does not choose what is drawn. The material has to be set too, or the pass would need
  // another key than the one in flight.
  renderer_.setMaterialStyle(MaterialStyle::star);
  const Key key{gpu::PixelFormat::bgra8Unorm, MaterialStyle::star};
  renderer_.warmPipeline(key);
  // Drawing does not wait for the background build: no completions have been polled yet, so the
  // pipeline found below was built by this pass.
  ASSERT_TRUE(encode());
  EXPECT_TRUE(renderer_.hasBuiltPipeline(key));
  device_->pollCompletions();
  EXPECT_FALSE(renderer_.isWarmingPipeline(key));
  // The background result replaces the stored pipeline with an equivalent one.
  EXPECT_TRUE(renderer_.hasBuiltPipeline(key));
  // boardPipeline is given only the format and takes the material from the renderer.
  EXPECT_NE(renderer_.boardPipeline(key.pixelFormat), nullptr);
}

TEST_F(BoardPassTest, ABuildFinishingAfterTheRendererIsGoneStoresNothing) {
  {
    // The scope destroys the renderer while its build is in flight, so the completion outlives the
    // object that asked for it.
    BoardRenderer shortLived(device_);
    shortLived.warmPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::circle});
  }
  device_->pollCompletions();  // must not touch the renderer that went
  EXPECT_FALSE(device_->hasWorkInFlight());
}

TEST_F(BoardPassTest, WithoutAShaderLibraryNothingIsBuiltOrDrawn) {
  QTemporaryDir emptyBundle;
  ASSERT_TRUE(emptyBundle.isValid());
  const QByteArray previous = qgetenv(Bundle::kResourceDirVariable);
  // The variable decides where resources are looked up, so an empty folder leaves no shaders to
  // load. This works because the fixture's renderer has not built a pipeline before.
  qputenv(Bundle::kResourceDirVariable, emptyBundle.path().toLocal8Bit());
  CapturedLog log(kGPULogCategory);
  renderer_.warmPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic});
  // A warm-up that cannot start must not leave its key marked as warming, or later attempts would
  // be ignored.
  EXPECT_FALSE(renderer_.isWarmingPipeline({gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic}));
  // The missing library is noticed before the device is asked to build.
  EXPECT_EQ(device_->asyncPipelineBuilds, 0);
  EXPECT_FALSE(encode());
  // The second attempt fails in the same way and must add no line to the log.
  EXPECT_FALSE(encode());
  // The environment belongs to the whole process, so it is put back for later tests. No assertion
  // that returns early stands between the change and this line.
  qputenv(Bundle::kResourceDirVariable, previous);
  // Said once per key, however often it is tried: the warmed material, then the pass's default.
  EXPECT_EQ(log.countContaining({"classic", "shaders could not be loaded"}), 1)
      << log.messages.join('\n').toStdString();
  EXPECT_EQ(log.countContaining({"component", "shaders could not be loaded"}), 1);
  // Three attempts, one to warm and two to draw, leave two lines.
  EXPECT_EQ(log.messages.size(), 2);
}

// A null device whose every pipeline build fails, as a driver that rejects a shader would.
class FailingPipelineDevice : public RationedNullDevice {
 public:
  // The text holds a line break, so the counts below also show that a driver's message of several
  // lines stays in one log entry.
  static constexpr const char* kDriverMessage = "Compiling danmakuFragment failed:\n0:42(7): error: syntax error";

  // Counts background and immediate builds together; the device's asyncPipelineBuilds counts the
  // background ones alone.
  int failedBuilds = 0;

  using RationedNullDevice::makeRenderPipelineState;
  // The background builds of NullDevice go through this one too.
  std::shared_ptr<gpu::RenderPipelineState> makeRenderPipelineState(const gpu::RenderPipelineDescriptor&) override {
    // Counted before throwing, so that failed attempts are included.
    ++failedBuilds;
    throw gpu::GPUError(kDriverMessage);
  }
};

// Each frame fails twice, once warming a key and once drawing with another. Every failure must
// leave the renderer able to try again, but only the first of each kind may be logged, or a broken
// shader would fill the log at frame rate.
TEST(BoardPipelineFailureTest, AFailingBuildIsRetriedButLoggedOncePerMaterialAndStage) {
  auto device = std::make_shared<FailingPipelineDevice>();
  BoardRenderer renderer(device);
  renderer.setGrid({4, 4, QSizeF(5, 5)});
  renderer.writeUniforms({});
  renderer.setMaterialStyle(MaterialStyle::nixie);
  const auto passInto = [&device](gpu::PixelFormat format) {
    gpu::RenderPassDescriptor pass;
    pass.colorAttachment.texture = device->makeTexture({8, 8, format});
    return pass;
  };
  // The warmed format differs from the one drawn into, so the two failures belong to different
  // keys and the log lines can be told apart.
  const Key warmed{gpu::PixelFormat::rgba16Float, MaterialStyle::nixie};

  CapturedLog log(kGPULogCategory);
  constexpr int kFrames = 3;
  for (int frame = 0; frame < kFrames; ++frame) {
    renderer.warmPipeline(warmed);
    device->pollCompletions();
    EXPECT_FALSE(renderer.isWarmingPipeline(warmed));  // free to be warmed again
    auto commands = device->makeCommandBuffer();
    // The device's exception must not escape from the pass; the caller only sees that nothing was
    // encoded.
    EXPECT_FALSE(renderer.encodeBoardPass(passInto(gpu::PixelFormat::bgra8Unorm), *commands));
  }
  EXPECT_EQ(device->asyncPipelineBuilds, kFrames);
  // Three background builds and three for drawing make six, which proves that a failure is not
  // remembered as final.
  EXPECT_EQ(device->failedBuilds, 2 * kFrames);
  const QString driverMessage = QString::fromLatin1(FailingPipelineDevice::kDriverMessage);
  EXPECT_EQ(log.countContaining({"nixie", "rgba16Float", "background build failed", driverMessage}), 1)
      << log.messages.join('\n').toStdString();
  EXPECT_EQ(log.countContaining({"nixie", "bgra8Unorm", "build for drawing failed", driverMessage}), 1);
  // Six failures, two lines: one for each stage.
  EXPECT_EQ(log.messages.size(), 2);

  // Another material is another pipeline: its failure gets its own line.
  renderer.setMaterialStyle(MaterialStyle::heart);
  // The format is the one whose failure is already logged, so only the new material can account
  // for another line.
  auto commands = device->makeCommandBuffer();
  EXPECT_FALSE(renderer.encodeBoardPass(passInto(gpu::PixelFormat::bgra8Unorm), *commands));
  EXPECT_EQ(log.countContaining({"heart", "build for drawing failed"}), 1);
  EXPECT_EQ(log.messages.size(), 3);
}

TEST(PipelineKeyTest, KeysDifferByFormatAndMaterial) {
  // Equal keys must hash alike for a hashed container to find them. Different keys may collide, so
  // for those only the inequality of the keys is checked, not of their hashes.
  const BoardRenderer::PipelineKeyHash hash;
  const Key a{gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic};
  const Key b{gpu::PixelFormat::rgba16Float, MaterialStyle::classic};
  const Key c{gpu::PixelFormat::bgra8Unorm, MaterialStyle::nixie};
  EXPECT_EQ(a, (Key{gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic}));
  EXPECT_EQ(hash(a), hash(Key{gpu::PixelFormat::bgra8Unorm, MaterialStyle::classic}));
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace lumivane
