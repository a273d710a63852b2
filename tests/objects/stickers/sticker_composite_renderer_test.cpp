/*
 * Composites stickers on a GPU device and checks the pixels and the renderer's counters.
 * describe() turns asset JSON into a descriptor, composite() records the drawing into a command
 * buffer and returns the texture, and run() must execute that buffer before pixels are read. The
 * renderer keeps one target per object id, while uploaded masks and cell grids are shared between
 * objects. Several tests edit the descriptor after describe() to reach a moment or a fault they
 * need. Pixels are compared in BGRA order.
 */
#include "objects/stickers/sticker_composite_renderer.h"

#include "objects/object_gpu_test_support.h"
#include "objects/object_render_error.h"
#include "platform/json.h"
#include "stickers/assets/sticker_object_ref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace lumivane {
namespace {

using Kind = ObjectRenderError::Kind;

// A red square filling the left half of a 4 × 4 view box.
constexpr const char* kHalfSquare = R"({
  "id": "half", "version": 1, "viewBox": [0, 0, 4, 4],
  "palette": {"primary": "ink", "slots": [{"id": "ink", "paint": {"kind": "solid", "color": "#ff0000"}}]},
  "layers": [{"id": "left", "kind": "vector", "slot": "ink", "frames": [[{"d": "M0 0H2V4H0Z"}]]}]
})";

// A 2 × 2 grid of two slots over a square view box; 255 names no slot.
constexpr const char* kTwoSlotGrid = R"({
  "id": "grid", "version": 1, "viewBox": [0, 0, 2, 2],
  "palette": {"primary": "red", "slots": [
    {"id": "red", "paint": {"kind": "solid", "color": "#ff0000"}},
    {"id": "blue", "paint": {"kind": "solid", "color": "#0000ff"}}]},
  "layers": [{"id": "cells", "kind": "indexed", "frames": [{"cols": 2, "rows": 2, "hold": 1, "cells": [0, 255, 1, 0]}]}]
})";

// Three cells in one row: a row of a width no row alignment divides.
constexpr const char* kOddRowGrid = R"({
  "id": "row", "version": 1, "viewBox": [0, 0, 3, 1],
  "palette": {"primary": "red", "slots": [
    {"id": "red", "paint": {"kind": "solid", "color": "#ff0000"}},
    {"id": "blue", "paint": {"kind": "solid", "color": "#0000ff"}}]},
  "layers": [{"id": "cells", "kind": "indexed", "frames": [{"cols": 3, "rows": 1, "hold": 1, "cells": [1, 255, 0]}]}]
})";

// The raster size is independent of the view box, so a test can draw a 4 × 4 asset at any size,
// including sizes that must be refused.
StickerCompositeDescriptor describe(const char* json, double width, double height) {
  StickerCompositeDescriptor descriptor;
  descriptor.asset = StickerAsset::fromJson(Json::parse(json));
  StickerObjectRef ref;
  ref.stickerID = descriptor.asset.stickerID;
  descriptor.evaluation = StickerEvaluation::evaluate(descriptor.asset, ref, std::nullopt, SymbolMotionPolicy::full, 0);
  descriptor.rasterSize = QSizeF(width, height);
  return descriptor;
}

class StickerCompositeRendererTest : public testing::ObjectGPUTest {
 protected:
  void SetUp() override {
    // The base class has to run first, because the renderer is built on its device.
    ObjectGPUTest::SetUp();
    renderer_ = std::make_unique<StickerCompositeRenderer>(device_, gpu::ShaderLibrary::makeDefault());
  }
  void TearDown() override {
    // Released before the base teardown, so that the renderer does not outlast the device state it
    // was built on.
    renderer_.reset();
    ObjectGPUTest::TearDown();
  }

  // The flattened sticker, drawn and read back.
  std::vector<std::uint8_t> flatten(const StickerCompositeDescriptor& descriptor, const QUuid& id = {}) {
    auto buffer = commandBuffer();
    auto texture = renderer_->composite(descriptor, id, *buffer);
    // composite() only records work; without this step the texture would be read before anything
    // had been drawn into it.
    run(*buffer);
    return texture->readBGRA8Pixels();
  }

  std::unique_ptr<StickerCompositeRenderer> renderer_;
  QUuid objectA_ = QUuid::createUuid();
  QUuid objectB_ = QUuid::createUuid();
};

TEST_F(StickerCompositeRendererTest, VectorLayerFillsItsMaskWithPremultipliedPaint) {
  auto descriptor = describe(kHalfSquare, 4, 4);
  auto pixels = flatten(descriptor, objectA_);
  // The path covers x from 0 to 2 of 4, so column 0 is red, stored as {0, 0, 255, 255} in BGRA,
  // and column 3 stays clear.
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 1), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 4, 3, 1), {0, 0, 0, 0}));

  descriptor.evaluation.layers[0].opacity = 0.5;
  pixels = flatten(descriptor, objectA_);
  // Half opacity scales colour and alpha alike: 255 × 0.5 = 127.5, so both come out near 128.
  // Paint that was not premultiplied would keep red at 255.
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 2), {0, 0, 128, 128}));
}

TEST_F(StickerCompositeRendererTest, VectorLayerIsPlacedByItsInverseAffine) {
  auto descriptor = describe(kHalfSquare, 4, 4);
  // Moved right by half the view box: the left half lands on the right.
  descriptor.evaluation.layers[0].affine.tx = 2;
  auto pixels = flatten(descriptor, objectA_);
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 1), {0, 0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(pixels, 4, 3, 1), {0, 0, 255, 255}));

  // A layer squashed to nothing cannot be inverted: it is drawn untransformed.
  descriptor.evaluation.layers[0].affine = {0, 0, 0, 1, 2, 0};
  pixels = flatten(descriptor, objectA_);
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 1), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixelAt(pixels, 4, 3, 1), {0, 0, 0, 0}));
}

TEST_F(StickerCompositeRendererTest, IndexedLayerColoursCellsThroughTheSlotTable) {
  auto descriptor = describe(kTwoSlotGrid, 4, 4);
  // Intensity scales the colour but not the alpha: slot 1 goes from blue 255 to about 128 and
  // stays opaque at 255.
  descriptor.evaluation.slotList[1].paletteIntensity = 0.5;
  const auto pixels = flatten(descriptor, objectA_);
  // Each cell of the 2 × 2 grid covers 2 × 2 pixels, so the four corner pixels read the cells 0,
  // 255, 1 and 0 in turn.
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 0), {0, 0, 255, 255}));  // slot 0
  EXPECT_TRUE(near(pixelAt(pixels, 4, 3, 0), {0, 0, 0, 0}));      // 255: no slot
  EXPECT_TRUE(near(pixelAt(pixels, 4, 0, 3), {128, 0, 0, 255}));  // slot 1 at half intensity
  EXPECT_TRUE(near(pixelAt(pixels, 4, 3, 3), {0, 0, 255, 255}));

  // One pixel per cell here: the cells 1, 255 and 0 come out as blue, clear and red.
  const auto row = flatten(describe(kOddRowGrid, 3, 1), objectB_);
  EXPECT_TRUE(near(pixelAt(row, 3, 0, 0), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixelAt(row, 3, 1, 0), {0, 0, 0, 0}));
  EXPECT_TRUE(near(pixelAt(row, 3, 2, 0), {0, 0, 255, 255}));
}

TEST_F(StickerCompositeRendererTest, InvisibleLayersLeaveAClearTarget) {
  auto descriptor = describe(kHalfSquare, 4, 4);
  descriptor.evaluation.layers[0].isVisible = false;
  const auto pixels = flatten(descriptor, objectA_);
  for (int y = 0; y < 4; ++y) {
    // Compared exactly, without the tolerance of near(): a cleared pixel involves no rounding.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelAt(pixels, 4, x, y), (Pixel{0, 0, 0, 0}));
  }
  // A hidden layer must not cost an upload either.
  EXPECT_EQ(renderer_->maskUploadCount(), 0);
}

TEST_F(StickerCompositeRendererTest, AnEqualDescriptorReturnsTheSameTextureWithoutEncoding) {
  const auto descriptor = describe(kHalfSquare, 4, 4);
  auto buffer = commandBuffer();
  const auto first = renderer_->composite(descriptor, objectA_, *buffer);
  const auto passes = buffer->passes().size();
  // The buffer has not run yet, so reuse depends on what was recorded for the object and not on
  // finished GPU work.
  const auto second = renderer_->composite(descriptor, objectA_, *buffer);
  EXPECT_EQ(first, second);
  EXPECT_EQ(buffer->passes().size(), passes);
  EXPECT_EQ(renderer_->recompositeCount(), 1);
  run(*buffer);
}

TEST_F(StickerCompositeRendererTest, ANewMomentOnTheSameFramesRedrawsWithoutUploading) {
  auto descriptor = describe(kHalfSquare, 4, 4);
  auto grid = describe(kTwoSlotGrid, 2, 2);
  auto buffer = commandBuffer();
  const auto first = renderer_->composite(descriptor, objectA_, *buffer);
  renderer_->composite(grid, objectB_, *buffer);
  const auto passes = buffer->passes().size();
  // A new local time makes the descriptors unequal while their frame indices stay the same, so the
  // picture is drawn again from masks and grids already uploaded.
  descriptor.evaluation.localTime += 1;
  grid.evaluation.localTime += 1;
  EXPECT_EQ(renderer_->composite(descriptor, objectA_, *buffer), first);
  renderer_->composite(grid, objectB_, *buffer);
  // One pass for each of the two stickers. With the first two draws, that makes four recomposites
  // against one mask upload and one grid upload.
  EXPECT_EQ(buffer->passes().size(), passes + 2);
  EXPECT_EQ(renderer_->recompositeCount(), 4);
  EXPECT_EQ(renderer_->maskUploadCount(), 1);
  EXPECT_EQ(renderer_->gridUploadCount(), 1);
  run(*buffer);
}

TEST_F(StickerCompositeRendererTest, RasterSidesAreTruncatedAndBounded) {
  const struct {
    double width, height;
    // Sides are cut to whole pixels before the check: 2.9 gives 2, while 0.9 gives 0 and is
    // refused. The upper bound of 16384 is itself accepted.
    int expectedWidth, expectedHeight;  // 0: refused
  } cases[] = {
      {16384, 1, 16384, 1},
      {2.9, 2.9, 2, 2},
      {16385, 16, 0, 0},
      {0, 16, 0, 0},
      {0.9, 4, 0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 4, 0, 0},
      {4, std::numeric_limits<double>::infinity(), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    auto buffer = commandBuffer();
    // A new id for each case, so no target from an earlier size can be reused.
    const QUuid id = QUuid::createUuid();
    if (c.expectedWidth == 0) {
      try {
        renderer_->composite(describe(kHalfSquare, c.width, c.height), id, *buffer);
        ADD_FAILURE() << "accepted";
      } catch (const ObjectRenderError& error) {
        EXPECT_EQ(error.kind(), Kind::invalidSource);
      }
      // The size is rejected before any pass is recorded, which leaves the caller's buffer usable
      // for other work.
      EXPECT_TRUE(buffer->passes().empty());
      continue;
    }
    const auto texture = renderer_->composite(describe(kHalfSquare, c.width, c.height), id, *buffer);
    EXPECT_EQ(texture->width(), c.expectedWidth);
    EXPECT_EQ(texture->height(), c.expectedHeight);
    run(*buffer);
  }
}

TEST_F(StickerCompositeRendererTest, ObjectsShareUploadsButOwnTheirTargets) {
  const auto descriptor = describe(kHalfSquare, 4, 4);
  const auto grid = describe(kTwoSlotGrid, 4, 4);
  auto buffer = commandBuffer();
  const auto a = renderer_->composite(descriptor, objectA_, *buffer);
  const auto b = renderer_->composite(descriptor, objectB_, *buffer);
  renderer_->composite(grid, QUuid::createUuid(), *buffer);
  renderer_->composite(grid, QUuid::createUuid(), *buffer);
  // Equal descriptors still get separate targets, since either object may move on to another
  // moment and would overwrite a shared picture.
  EXPECT_NE(a, b);
  EXPECT_EQ(renderer_->maskUploadCount(), 1);
  EXPECT_EQ(renderer_->gridUploadCount(), 1);
  // Two objects for the vector sticker and two for the grid.
  EXPECT_EQ(renderer_->targetCount(), 4u);
  run(*buffer);
}

TEST_F(StickerCompositeRendererTest, PruningDropsTargetsOfObjectsNoLongerShown) {
  const auto descriptor = describe(kHalfSquare, 4, 4);
  auto buffer = commandBuffer();
  renderer_->composite(descriptor, objectA_, *buffer);
  renderer_->composite(descriptor, objectB_, *buffer);
  // The argument names the objects to keep; the target of any other object is dropped.
  renderer_->pruneTargets({objectA_});
  EXPECT_EQ(renderer_->targetCount(), 1u);
  EXPECT_TRUE(StickerCompositeRenderer::targetIsLive(objectA_, {objectA_}));
  EXPECT_FALSE(StickerCompositeRenderer::targetIsLive(objectB_, {objectA_}));

  // A returning object is drawn afresh; the one kept is not.
  const auto passes = buffer->passes().size();
  renderer_->composite(descriptor, objectA_, *buffer);
  renderer_->composite(descriptor, objectB_, *buffer);
  // Only object B needs a pass, which brings the recomposites to 2 + 1 = 3. Its mask is not
  // uploaded again, because pruning drops targets and leaves the shared masks alone.
  EXPECT_EQ(buffer->passes().size(), passes + 1);
  EXPECT_EQ(renderer_->recompositeCount(), 3);
  EXPECT_EQ(renderer_->maskUploadCount(), 1);
  run(*buffer);
}

TEST_F(StickerCompositeRendererTest, DescriptorsNoAssetProducesAreRefusedWithoutEncoding) {
  const struct {
    const char* name;
    const char* asset;
    // Breaks one rule that drawing relies on: frame index in range, cell count equal to columns
    // times rows, grid sides a texture can have, evaluated layers that match the asset's layers,
    // and a path to make a mask from. The case with 1LL << 40 rows would turn into 0 if it were
    // cut to 32 bits before the check.
    std::function<void(StickerCompositeDescriptor&)> spoil;
  } cases[] = {
      {"vector frame past the end", kHalfSquare, [](auto& d) { d.evaluation.layers[0].frameIndex = 1; }},
      {"negative frame", kHalfSquare, [](auto& d) { d.evaluation.layers[0].frameIndex = -1; }},
      {"indexed frame past the end", kTwoSlotGrid, [](auto& d) { d.evaluation.layers[0].frameIndex = 7; }},
      {"fewer cells than the grid", kTwoSlotGrid,
       [](auto& d) { std::get<StickerLayer::Indexed>(d.asset.layers[0].content).frames[0].cells.pop_back(); }},
      {"grid without columns", kTwoSlotGrid,
       [](auto& d) { std::get<StickerLayer::Indexed>(d.asset.layers[0].content).frames[0].cols = 0; }},
      {"grid of more rows than a texture holds", kTwoSlotGrid,
       [](auto& d) { std::get<StickerLayer::Indexed>(d.asset.layers[0].content).frames[0].rows = 1LL << 40; }},
      {"an evaluated layer too many", kHalfSquare,
       [](auto& d) { d.evaluation.layers.push_back(d.evaluation.layers[0]); }},
      {"no evaluated layers", kHalfSquare, [](auto& d) { d.evaluation.layers.clear(); }},
      {"a layer of another asset", kHalfSquare, [](auto& d) { d.evaluation.layers[0].layerID = "cells"; }},
      {"a vector frame without a mask", kHalfSquare,
       [](auto& d) { std::get<StickerLayer::Vector>(d.asset.layers[0].content).frames[0].clear(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto good = describe(c.asset, 4, 4);
    auto buffer = commandBuffer();
    // Draws a good sticker first, so the object has a target that the refused call could damage.
    const auto texture = renderer_->composite(good, objectA_, *buffer);
    const auto passes = buffer->passes().size();
    // Must be a copy: the good descriptor is composited again below and has to equal the first
    // one.
    auto bad = good;
    c.spoil(bad);
    try {
      renderer_->composite(bad, objectA_, *buffer);
      ADD_FAILURE() << "accepted";
    } catch (const ObjectRenderError& error) {
      EXPECT_EQ(error.kind(), Kind::invalidSource);
    }
    // Nothing encoded, and the object's last sticker kept as it was.
    EXPECT_EQ(buffer->passes().size(), passes);
    // Getting the same texture without a new pass proves that the refused call changed neither the
    // target nor the descriptor remembered for it.
    EXPECT_EQ(renderer_->composite(good, objectA_, *buffer), texture);
    EXPECT_EQ(buffer->passes().size(), passes);
    run(*buffer);
  }
}

TEST_F(StickerCompositeRendererTest, MaskCacheStaysWithinItsBudget) {
  // Each mask of about 12 MiB: the third pushes the oldest out.
  const QUuid id = QUuid::createUuid();
  // Different heights make three separate masks. At one byte a pixel the first two take 4096 ×
  // 6001 = 24,580,096 bytes, and the third would bring the total to 36,876,288, which is over the
  // budget.
  for (int height : {3000, 3001, 3002}) {
    auto buffer = commandBuffer();
    renderer_->composite(describe(kHalfSquare, 4096, height), id, *buffer);
    run(*buffer);
  }
  EXPECT_EQ(renderer_->maskUploadCount(), 3);
  EXPECT_EQ(renderer_->masks().count(), 2u);
  EXPECT_LE(renderer_->masks().byteCount(), StickerCompositeRenderer::kMaskCacheBytes);

  // The first size comes back: uploaded again.
  auto buffer = commandBuffer();
  // Height 3000 was the oldest mask and was evicted, so the upload count goes from 3 to 4.
  renderer_->composite(describe(kHalfSquare, 4096, 3000), id, *buffer);
  EXPECT_EQ(renderer_->maskUploadCount(), 4);
  run(*buffer);
}

TEST_F(StickerCompositeRendererTest, AMissingShaderMakesTheRendererUnavailable) {
  // Hides one shader per pass, to show that the lack of any one of the three is enough.
  for (const char* file :
       {"ledStickerFlattenVertex.vert", "ledStickerVectorLayerFragment.frag", "ledStickerIndexedLayerFragment.frag"}) {
    SCOPED_TRACE(file);
    // Has to be a named object declared before the renderer, so that it is still alive while the
    // shader library is made.
    testing::ShadersWithout shaders(QString::fromLatin1(file));
    try {
      StickerCompositeRenderer renderer(device_, gpu::ShaderLibrary::makeDefault());
      ADD_FAILURE() << "made";
    } catch (const ObjectRenderError& error) {
      // The constructor itself reports the failure, so no renderer exists that could fail later in
      // the middle of a frame.
      EXPECT_EQ(error.kind(), Kind::unavailableGPU);
    }
  }
}

}  // namespace
}  // namespace lumivane
