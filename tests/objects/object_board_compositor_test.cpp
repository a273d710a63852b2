/*
 * Composes small frames on a headless GL device and reads the textures back to check what was
 * drawn and which input is refused. Tests of pictures go through compose, which submits the frame
 * and waits, because the pixels are complete only when the GPU is done. Tests of refused input
 * call render directly with a command buffer they don't commit, as the error is thrown by render
 * itself. The expected positions follow from the 64 × 32 canvas and the 16 × 16 masks, which cover
 * one canvas pixel per mask pixel unless the pose scales them.
 */
#include "objects/object_board_compositor.h"
#include "objects/object_render_error.h"
#include "platform/gpu/gl_context_egl.h"
#include "platform/gpu/gl_device.h"
#include "platform/gpu/submission_gate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

using Layer = ObjectRenderSnapshot::Layer;
using Output = ObjectBoardCompositor::Output;

constexpr int kCanvasWidth = 64;
constexpr int kCanvasHeight = 32;

// A white (premultiplied) mask of `size` with ink inside `ink`, no emoji.
std::shared_ptr<const TextMask> inkMask(QSize size, QRect ink) {
  auto mask = std::make_shared<TextMask>();
  mask->size = size;
  // Rows are packed without padding: a mask 16 wide has 64 bytes per row and 1024 bytes for 16
  // rows.
  mask->bytesPerRow = 4 * size.width();
  mask->pixels = QByteArray(static_cast<qsizetype>(mask->bytesPerRow) * size.height(), '\0');
  // Copied before the ink is written. QByteArray detaches on the first write to pixels, so
  // emojiPixels stays zero.
  mask->emojiPixels = mask->pixels;
  // QRect's bottom() and right() are inclusive: QRect(0, 0, 16, 16) ends at 15, so <= stays inside
  // a mask of that size.
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        mask->pixels[static_cast<qsizetype>(y * mask->bytesPerRow + 4 * x + channel)] = static_cast<char>(0xFF);
      }
    }
  }
  return mask;
}

// A layer of a 16 × 16 mask, all ink, centred at `center` (fractions of the canvas).
Layer inkLayer(QPointF center = {0.5, 0.5}, QUuid id = QUuid::createUuid()) {
  Layer layer;
  // The object ID is new on each call, while the source ID can be passed in so that layers of
  // different frames share a source.
  layer.objectID = QUuid::createUuid();
  layer.source.id = id;
  layer.source.mask = inkMask(QSize(16, 16), QRect(0, 0, 16, 16));
  layer.pose.centerX = center.x();
  layer.pose.centerY = center.y();
  layer.tintPacking = ObjectRenderSnapshot::tintPacking(ColorMode::custom({255, 0, 0}));
  return layer;
}

class ObjectCompositorTest : public ::testing::Test {
 protected:
  using Pixels = std::vector<std::uint8_t>;

  void SetUp() override {
    gpu::SubmissionGate::shared().markLaunched();
    context_ = gpu::HeadlessEGLContext::create();
    device_ = gpu::GLDevice::create(context_);
    // GoogleTest makes a new fixture for each test, so the compositor's upload and kept-source
    // counts start afresh.
    compositor_ = std::make_unique<ObjectBoardCompositor>(device_, gpu::ShaderLibrary::makeDefault());
  }

  // Composes one frame and waits for the GPU.
  Output compose(const std::vector<Layer>& layers, const std::optional<Output>& base = std::nullopt,
                 double width = kCanvasWidth, double height = kCanvasHeight, double scale = 1) {
    auto commands = device_->makeCommandBuffer();
    // render only encodes into the buffer it is given. Committing and waiting are left to the
    // caller, and reading the output before that could show unfinished pixels.
    Output output = compositor_->render(layers, base, *commands, width, height, 1, scale);
    commands->commit();
    commands->waitUntilCompleted();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns one.
    EXPECT_EQ(commands->status(), gpu::CommandBufferStatus::completed) << commands->errorDescription();
    return output;
  }

  static std::array<int, 4> pixel(const Pixels& pixels, int width, int x, int y) {
    // Four bytes per pixel in blue, green, red, alpha order, rows packed. At width 64, pixel (16,
    // 16) starts at (16 × 64 + 16) × 4 = 4160.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
  }
  // Whether the text coverage is inked at canvas pixel (x, y).
  static bool inked(const Output& output, int x, int y) {
    // Tests alpha, the fourth byte, so the layer's tint doesn't matter. Partly covered edge pixels
    // at 200 or below count as not inked, and each call reads the whole texture back.
    return pixel(output.text->readBGRA8Pixels(), output.text->width(), x, y)[3] > 200;
  }

  // Members are destroyed in reverse order, so the compositor is released before the device and
  // the device before the context; keep this order when adding members.
  std::shared_ptr<gpu::HeadlessEGLContext> context_;
  std::shared_ptr<gpu::GLDevice> device_;
  std::unique_ptr<ObjectBoardCompositor> compositor_;
};

TEST_F(ObjectCompositorTest, CanvasSidesOutsideTwoTo16384AreRefused) {
  // The limits are tested just outside, at 1 and 16385, and the lower one at exactly 2. NaN and
  // infinity need their own rows because NaN compares false with either limit.
  const struct {
    double width, height;
    bool accepted;
  } cases[] = {
      {1, 100, false},
      {16385, 10, false},
      {std::numeric_limits<double>::quiet_NaN(), 10, false},
      {std::numeric_limits<double>::infinity(), 10, false},
      {2, 2, true},
      {2.5, 3, true},
  };
  for (const auto& c : cases) {
    auto commands = device_->makeCommandBuffer();
    if (c.accepted) {
      const Output output = compositor_->render({}, std::nullopt, *commands, c.width, c.height, 1);
      // A fractional side is rounded up, so 2.5 gives a texture 3 pixels wide.
      EXPECT_EQ(output.text->width(), static_cast<int>(std::ceil(c.width)));
    } else {
      try {
        compositor_->render({}, std::nullopt, *commands, c.width, c.height, 1);
        // Reached only when render returns without throwing, which would otherwise let the test
        // pass unnoticed.
        ADD_FAILURE() << c.width << " × " << c.height << " was accepted";
      } catch (const ObjectRenderError& error) {
        EXPECT_EQ(error.kind(), ObjectRenderError::Kind::invalidCanvas);
      }
    }
  }
}

TEST_F(ObjectCompositorTest, BadPosesAndGeometryAreInvalidSourcesEvenWhenHidden) {
  const auto broken = [](auto change) {
    Layer layer = inkLayer();
    // Hidden layers would draw nothing, so an error here shows that render checks a layer before
    // it skips it for being invisible.
    layer.isVisible = false;
    change(layer);
    return layer;
  };
  const std::vector<Layer> cases = {
      broken([](Layer& l) { l.pose.scale = 0; }),
      broken([](Layer& l) { l.pose.scale = -1; }),
      broken([](Layer& l) { l.pose.rotation = std::nan(""); }),
      broken([](Layer& l) { l.pose.centerX = std::numeric_limits<double>::infinity(); }),
      broken([](Layer& l) { l.opacity = 1.5f; }),
      broken([](Layer& l) {
        // The layer holds its mask as const, so the change is made on a copy that then replaces
        // it.
        auto mask = std::make_shared<TextMask>(*l.source.mask);
        // 4 × 16 − 1 = 63 bytes, where a row of 16 pixels needs 64.
        mask->bytesPerRow = 4 * mask->size.width() - 1;  // rows shorter than the pixels
        l.source.mask = mask;
      }),
      broken([](Layer& l) {
        auto mask = std::make_shared<TextMask>(*l.source.mask);
        // Takes off a single byte, leaving 1023 of the 1024 that 16 rows of 64 need; even that
        // small a shortage is refused.
        mask->pixels.chop(1);  // one row short
        l.source.mask = mask;
      }),
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    auto commands = device_->makeCommandBuffer();
    try {
      compositor_->render({cases[i]}, std::nullopt, *commands, kCanvasWidth, kCanvasHeight, 1);
      ADD_FAILURE() << "case " << i << " was drawn";
    } catch (const ObjectRenderError& error) {
      EXPECT_EQ(error, ObjectRenderError::invalidSource()) << "case " << i;
    }
  }
  // An absent mask is reported apart from a malformed one: the error is missingSource and carries
  // the source's ID, so the caller can tell which source to supply.
  Layer maskless = inkLayer();
  maskless.source.mask.reset();
  auto commands = device_->makeCommandBuffer();
  try {
    compositor_->render({maskless}, std::nullopt, *commands, kCanvasWidth, kCanvasHeight, 1);
    ADD_FAILURE() << "a source without a mask was drawn";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error, ObjectRenderError::missingSource(maskless.source.id));
  }
}

TEST_F(ObjectCompositorTest, UploadsFollowTheSourceIDsOfEachFrame) {
  const QUuid kept = QUuid::createUuid();
  const QUuid dropped = QUuid::createUuid();
  // inkLayer builds a new mask object on each call, so the later frames reuse uploads by source ID
  // and not by mask pointer. New pixels under an old ID would not be noticed through the pointer.
  compose({inkLayer({0.25, 0.5}, kept), inkLayer({0.75, 0.5}, dropped)});
  EXPECT_EQ(compositor_->sourceUploadCount(), 2);
  compose({inkLayer({0.3, 0.5}, kept), inkLayer({0.7, 0.5}, dropped)});
  EXPECT_EQ(compositor_->sourceUploadCount(), 2) << "moving layers upload nothing";
  compose({inkLayer({0.3, 0.5}, kept)});
  // The source absent from this frame is let go at once, which keeps the held textures down to
  // those the latest frame used.
  EXPECT_EQ(compositor_->keptSourceCount(), 1);
  compose({inkLayer({0.3, 0.5}, kept), inkLayer({0.7, 0.5}, dropped)});
  // The count is a running total: two uploads from the first frame plus one for the source that
  // came back.
  EXPECT_EQ(compositor_->sourceUploadCount(), 3) << "a source that left a frame is uploaded again";
  // A frame without layers still runs the clean-up, so nothing is kept after it.
  compose({});
  EXPECT_EQ(compositor_->keptSourceCount(), 0);
}

TEST_F(ObjectCompositorTest, LayersInkWhereTheyStandAndOwnTheirColour) {
  const Output output = compose({inkLayer({0.25, 0.5})});
  // The centre is 0.25 × 64 = 16 across and 0.5 × 32 = 16 down, so the ink spans 8 to 24 both
  // ways. x = 48 is the same place in the other half.
  EXPECT_TRUE(inked(output, 16, 16));
  EXPECT_FALSE(inked(output, 48, 16));
  const auto owned = pixel(output.ownership->readBGRA8Pixels(), kCanvasWidth, 16, 16);
  // Index 2 is red in the BGRA order.
  EXPECT_GT(owned[2], 200) << "red";
  EXPECT_LT(owned[1], 40);
  EXPECT_GT(owned[3], 200) << "the ink owns its colour";
  const auto uncoloured = [&] {
    Layer layer = inkLayer({0.25, 0.5});
    // With a zero tint the layer still inks the text coverage but leaves the ownership alpha at 0.
    layer.tintPacking = {0, 0, 0, 0};
    return compose({layer});
  }();
  EXPECT_EQ(pixel(uncoloured.ownership->readBGRA8Pixels(), kCanvasWidth, 16, 16)[3], 0)
      << "ink without a tint takes the board's colour";
}

TEST_F(ObjectCompositorTest, ColourLayersPaintTheirColourAndLayersWithoutColourLeaveItBeneath) {
  // The emoji layer: all ink, and blue (premultiplied, opaque) in its colour pixels.
  Layer emoji = inkLayer();
  auto coloured = std::make_shared<TextMask>(*emoji.source.mask);
  for (qsizetype at = 0; at < coloured->emojiPixels.size(); at += 4) {
    // Bytes 0 and 3 of each pixel are blue and alpha, which gives opaque blue; green and red stay
    // 0.
    coloured->emojiPixels[at] = static_cast<char>(0xFF);
    coloured->emojiPixels[at + 3] = static_cast<char>(0xFF);
  }
  emoji.source.mask = coloured;
  const Layer plainOver = inkLayer();  // the same place, no colour of its own

  const auto colourAtCentre = [&](const Output& output) {
    return pixel(output.emoji->readBGRA8Pixels(), kCanvasWidth, kCanvasWidth / 2, kCanvasHeight / 2);
  };
  EXPECT_EQ(colourAtCentre(compose({emoji})), (std::array<int, 4>{255, 0, 0, 255}));
  // Layers are drawn in list order, so plainOver lies on top of the emoji layer at the same spot.
  const Output covered = compose({emoji, plainOver});
  EXPECT_EQ(colourAtCentre(covered), (std::array<int, 4>{255, 0, 0, 255}))
      << "a layer without colour keeps the colour beneath it";
  EXPECT_TRUE(inked(covered, kCanvasWidth / 2, kCanvasHeight / 2));
  // Drawn alone, the plain layer leaves the colour texture clear, so the blue in the covered frame
  // came from the layer beneath.
  EXPECT_EQ(colourAtCentre(compose({plainOver})), (std::array<int, 4>{0, 0, 0, 0}));

  Layer shortColour = inkLayer();
  auto cut = std::make_shared<TextMask>(*shortColour.source.mask);
  // Just the colour pixels lose a row, 15 of 16 remaining. The ink pixels stay complete, so the
  // refusal shows that the two buffers are checked separately.
  cut->emojiPixels.chop(cut->bytesPerRow);
  shortColour.source.mask = cut;
  auto commands = device_->makeCommandBuffer();
  try {
    compositor_->render({shortColour}, std::nullopt, *commands, kCanvasWidth, kCanvasHeight, 1);
    ADD_FAILURE() << "colour pixels one row short were accepted";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error, ObjectRenderError::invalidSource());
  }
}

TEST_F(ObjectCompositorTest, ThePlainCoverageShaderDrawsWhatTheFullOneDraws) {
  // A twinkle of strength 0 brightens by exactly 1 but needs the full shader; without it the
  // same layer takes the plain one. Both in one pass too, half the canvas each.
  Layer left = inkLayer({0.3, 0.4});
  // The ink covers columns 2 to 14 and rows 1 to 9, off centre in the mask. Together with the
  // rotation and scale this puts edges between pixels, where a difference in sampling would show.
  left.source.mask = inkMask(QSize(20, 12), QRect(2, 1, 13, 9));
  left.pose.rotation = 0.3;
  left.pose.scale = 1.3;
  Layer right = inkLayer({0.7, 0.6});
  right.tintPacking = ObjectRenderSnapshot::tintPacking(ColorMode::named(ColorMode::Kind::rainbow));
  right.opacity = 0.6f;
  const auto full = [](Layer layer) {
    layer.symbolEffect = SymbolEffectParams{3, 0.25f, 0, 0.5f};
    return layer;
  };
  const auto pictures = [&](const std::vector<Layer>& layers) {
    const Output output = compose(layers);
    // Text and ownership are compared byte for byte, with no tolerance, so both shaders must round
    // alike.
    return std::pair(output.text->readBGRA8Pixels(), output.ownership->readBGRA8Pixels());
  };
  const auto plain = pictures({left, right});
  EXPECT_EQ(plain, pictures({full(left), full(right)}));
  // Mixes the shaders within one frame: the left layer takes the full one and the right layer the
  // plain one.
  EXPECT_EQ(plain, pictures({full(left), right}));
  // Guards against comparing blank pictures, which would also be equal. The left layer's centre is
  // at (0.3 × 64, 0.4 × 32) = (19.2, 12.8), beside this pixel.
  EXPECT_TRUE(inked(compose({left, right}), 19, 13));
}

TEST_F(ObjectCompositorTest, MirroringFlipsTheSourceWithinItsQuad) {
  Layer layer = inkLayer();
  layer.source.mask = inkMask(QSize(16, 16), QRect(0, 0, 8, 16));  // ink on the left half only
  const Output plain = compose({layer});
  // The quad spans x = 24 to 40 and the ink its left half, 24 to 32. Mirrored, the ink moves to 32
  // to 40, so pixels 26 and 37 swap.
  EXPECT_TRUE(inked(plain, 26, 16));
  EXPECT_FALSE(inked(plain, 37, 16));
  layer.mirrored = true;
  const Output mirrored = compose({layer});
  EXPECT_FALSE(inked(mirrored, 26, 16));
  EXPECT_TRUE(inked(mirrored, 37, 16));
}

TEST_F(ObjectCompositorTest, ClipRectanglesCutLayersAndOneOutsideDrawsNothing) {
  Layer layer = inkLayer();
  // The clip ends at x = 32, in the middle of the quad from 24 to 40, so 30 is kept and 34 is cut.
  layer.clipRect = QRectF(0, 0, 32, 32);
  const Output clipped = compose({layer});
  EXPECT_TRUE(inked(clipped, 30, 16));
  EXPECT_FALSE(inked(clipped, 34, 16));
  // A clip wholly off the canvas must hide the layer, not be treated as if there were no clip.
  layer.clipRect = QRectF(100, 100, 10, 10);
  const Output outside = compose({layer});
  EXPECT_FALSE(inked(outside, 32, 16));
}

TEST_F(ObjectCompositorTest, AComposedScaleDrawsTheSameCanvasOnFewerPixels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double scale;
    QSize size;
  } sizes[] = {{0.5, {32, 16}}, {0.001, {2, 2}}, {2, {64, 32}}, {nan, {64, 32}}, {0, {64, 32}}};
  for (const auto& c : sizes) {
    const Output output = compose({}, std::nullopt, kCanvasWidth, kCanvasHeight, c.scale);
    EXPECT_EQ(QSize(output.text->width(), output.text->height()), c.size) << c.scale;
    EXPECT_EQ(QSize(output.ownership->width(), output.ownership->height()), c.size) << c.scale;
  }

  // Poses and clips stay in canvas units: half the pixels show the same picture.
  Layer layer = inkLayer({0.25, 0.5});
  layer.source.mask = inkMask(QSize(20, 12), QRect(2, 1, 13, 9));
  layer.pose.rotation = 0.3;
  layer.pose.scale = 1.3;
  const auto coverage = [](const Output& output) {
    const Pixels pixels = output.text->readBGRA8Pixels();
    double sum = 0;
    // Starts at byte 3 and steps by 4 to sum the alpha alone.
    for (std::size_t at = 3; at < pixels.size(); at += 4) sum += pixels[at];
    return sum;
  };
  const double fullCoverage = coverage(compose({layer}));
  const Output half = compose({layer}, std::nullopt, kCanvasWidth, kCanvasHeight, 0.5);
  // At half scale the picture has a quarter of the pixels, so its sum is multiplied by 4. The 5 %
  // tolerance allows for edges that fall differently on the coarser grid.
  EXPECT_NEAR(coverage(half) * 4, fullCoverage, fullCoverage * 0.05);
  // (16, 16) on the canvas becomes (8, 8) at half scale, and 24 stands for 48.
  EXPECT_TRUE(inked(half, 8, 8));
  EXPECT_FALSE(inked(half, 24, 8));

  Layer clipped = inkLayer();
  clipped.clipRect = QRectF(0, 0, 32, 32);
  const Output clippedHalf = compose({clipped}, std::nullopt, kCanvasWidth, kCanvasHeight, 0.5);
  // The clip edge at 32 moves to 16, between these two pixels.
  EXPECT_TRUE(inked(clippedHalf, 15, 8));
  EXPECT_FALSE(inked(clippedHalf, 17, 8)) << "the clip is scaled with the canvas";

  // Over a lane's base the layers are drawn at the base's size: the scaled one or the canvas's.
  const auto baseOf = [&](int width, int height) {
    // The textures are in the order text, emoji, ownership; the first two are bgra8Unorm and
    // ownership is rgba16Float.
    return Output{device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm}),
                  device_->makeTexture({width, height, gpu::PixelFormat::bgra8Unorm}),
                  device_->makeTexture({width, height, gpu::PixelFormat::rgba16Float})};
  };
  // The base is canvas-sized, so the result stays 64 wide although the scale asks for 32.
  const Output overFull =
      compose({inkLayer({0.75, 0.5})}, baseOf(kCanvasWidth, kCanvasHeight), kCanvasWidth, kCanvasHeight, 0.5);
  EXPECT_EQ(overFull.text->width(), kCanvasWidth);
  EXPECT_TRUE(inked(overFull, 48, 16));
  const Output overHalf =
      compose({inkLayer({0.75, 0.5})}, baseOf(kCanvasWidth / 2, kCanvasHeight / 2), kCanvasWidth, kCanvasHeight, 0.5);
  EXPECT_EQ(overHalf.text->width(), kCanvasWidth / 2);
  // 0.75 × 32 = 24 across and 0.5 × 16 = 8 down.
  EXPECT_TRUE(inked(overHalf, 24, 8));
  auto commands = device_->makeCommandBuffer();
  // The base is 32 × 32, while the canvas is 64 × 32 and the scaled one 32 × 16; matching on one
  // side isn't enough.
  EXPECT_THROW(
      compositor_->render({}, baseOf(kCanvasWidth / 2, kCanvasHeight), *commands, kCanvasWidth, kCanvasHeight, 1, 0.5),
      ObjectRenderError)
      << "a base of neither size";

  // The scale is 4 / cellPixels, capped at 1: 4 / 40 = 0.1 and 4 / 10 = 0.4, while 4 / 1.5 would
  // exceed 1. NaN gives 1, the full size.
  const struct { double cellPixels, scale; } scales[] = {{40, 0.1}, {10, 0.4}, {4, 1}, {1.5, 1}, {nan, 1}};
  for (const auto& c : scales) {
    EXPECT_DOUBLE_EQ(ObjectBoardCompositor::compositionScaleForCells(c.cellPixels), c.scale) << c.cellPixels;
  }
}

TEST_F(ObjectCompositorTest, BaseTexturesAreCopiedUnderTheLayersAndMustMatchTheCanvas) {
  const Output lane = compose({inkLayer({0.25, 0.5})});
  Output base{device_->makeTexture({kCanvasWidth, kCanvasHeight, gpu::PixelFormat::bgra8Unorm}),
              device_->makeTexture({kCanvasWidth, kCanvasHeight, gpu::PixelFormat::bgra8Unorm}),
              device_->makeTexture({kCanvasWidth, kCanvasHeight, gpu::PixelFormat::rgba16Float})};
  {
    auto commands = device_->makeCommandBuffer();
    auto blit = commands->makeBlitCommandEncoder();
    blit->copyTexture(lane.text, base.text);
    blit->copyTexture(lane.emoji, base.emoji);
    blit->copyTexture(lane.ownership, base.ownership);
    // The encoder has to end before the buffer is committed.
    blit->endEncoding();
    commands->commit();
    // Waits so the copies are finished before base goes into the next frame.
    commands->waitUntilCompleted();
  }
  const Output over = compose({inkLayer({0.75, 0.5})}, base);
  EXPECT_TRUE(inked(over, 16, 16)) << "the base stays under the layers";
  EXPECT_TRUE(inked(over, 48, 16));

  Output small = base;
  // Only the text texture is halved in width; emoji and ownership still match. One texture of the
  // wrong size is enough to refuse the base.
  small.text = device_->makeTexture({kCanvasWidth / 2, kCanvasHeight, gpu::PixelFormat::bgra8Unorm});
  auto commands = device_->makeCommandBuffer();
  try {
    compositor_->render({inkLayer()}, small, *commands, kCanvasWidth, kCanvasHeight, 1);
    ADD_FAILURE() << "a base of another size was copied";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error, ObjectRenderError::invalidSource());
  }
}

TEST_F(ObjectCompositorTest, AMissingShaderMakesTheCompositorUnavailable) {
  QTemporaryDir bundle;
  ASSERT_TRUE(bundle.isValid());
  const QString source = qEnvironmentVariable("LUMIVANE_RESOURCE_DIR") + QStringLiteral("/shaders");
  ASSERT_TRUE(QDir().mkpath(bundle.path() + QStringLiteral("/shaders")));
  for (const QString& name : QDir(source).entryList(QDir::Files)) {
    // Leaves out the files whose names begin with the coverage function's name, whatever follows
    // it.
    if (name.startsWith(QLatin1String(ObjectBoardCompositor::kCoverageFunctionName))) continue;
    ASSERT_TRUE(QFile::copy(source + QLatin1Char('/') + name, bundle.path() + QStringLiteral("/shaders/") + name));
  }
  // The variable is changed after the copying is done, so an ASSERT that returns early above
  // leaves the environment untouched for later tests.
  const QByteArray previous = qgetenv("LUMIVANE_RESOURCE_DIR");
  qputenv("LUMIVANE_RESOURCE_DIR", bundle.path().toUtf8());
  try {
    ObjectBoardCompositor compositor(device_, gpu::ShaderLibrary::makeDefault());
    ADD_FAILURE() << "made without its coverage shader";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error, ObjectRenderError::unavailableGPU());
  }
  // Restored before the next case, so that there the shaders are present and the missing device is
  // the sole cause of the error.
  qputenv("LUMIVANE_RESOURCE_DIR", previous);
  try {
    ObjectBoardCompositor compositor(nullptr, gpu::ShaderLibrary::makeDefault());
    ADD_FAILURE() << "made without a device";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error, ObjectRenderError::unavailableGPU());
  }
}

}  // namespace
}  // namespace lumivane
