/*
 * Checks, without a GPU, how a layer is turned into the values its draw call needs: the coverage
 * tint, the choice between plain and full shading, the scissor and the quad. The functions are
 * called directly on layers built by hand, so the expected numbers can be worked out from the
 * input.
 */
#include "objects/object_layer_blocks.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Layer = ObjectRenderSnapshot::Layer;

TEST(LEDObjectLayerBlocksTest, ASolidPaintTintsTheCoverageWhateverTheLayersOwnTint) {
  const Float4 own{0.5f, 0.25f, 1, 1};
  const struct {
    std::optional<TextPaint> paint;
    // The scale multiplies the first three lanes and leaves the fourth: {0.5, 0.25, 1, 1} becomes
    // {0.25, 0.125, 0.5, 1}. A solid paint replaces the layer's tint before scaling, so magenta
    // gives {0.5, 0, 0.5, 1}; gradients and character rainbows keep the layer's own.
    Float4 tint;  // at tint scale 0.5
  } cases[] = {
      {std::nullopt, {0.25f, 0.125f, 0.5f, 1}},
      {TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::rainbow)}}, {-0.5f, -0.5f, -0.5f, 2}},
      {TextPaint{TextPaint::Solid{ColorMode::custom({255, 0, 255})}}, {0.5f, 0, 0.5f, 1}},
      {TextPaint{TextPaint::Gradient{{255, 0, 0}, {0, 0, 255}, TextPaint::Axis::horizontal, TextPaint::Scope::text}},
       {0.25f, 0.125f, 0.5f, 1}},
      {TextPaint{TextPaint::CharacterRainbow{true}}, {0.25f, 0.125f, 0.5f, 1}},
  };
  for (const auto& c : cases) {
    Layer layer;
    layer.tintPacking = own;
    layer.textPaint = c.paint;
    EXPECT_EQ(coverageTint(layer, 0.5f), c.tint);
  }
}

TEST(LEDObjectLayerBlocksTest, LayersWithoutPaintOrAnEffectVaryingAcrossThemDrawAsPlainCoverage) {
  const TextPaint::Gradient gradient{{255, 0, 0}, {0, 0, 255}, TextPaint::Axis::vertical, TextPaint::Scope::text};
  // Paint and effect can each rule out plain coverage. A solid paint, a pulse or a blink is
  // uniform over the layer and stays plain; a twinkle or a gradient varies across it, and one such
  // part is enough.
  const struct {
    const char* name;
    std::optional<TextPaint> paint;
    std::optional<SymbolEffectParams> effect;
    bool plain;
  } cases[] = {
      {"nothing", std::nullopt, std::nullopt, true},
      {"solid rainbow", TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::rainbow)}}, std::nullopt, true},
      {"solid colour", TextPaint{TextPaint::Solid{ColorMode::custom({1, 2, 3})}}, std::nullopt, true},
      {"gradient", TextPaint{gradient}, std::nullopt, false},
      {"still character rainbow", TextPaint{TextPaint::CharacterRainbow{false}}, std::nullopt, false},
      {"pulse", std::nullopt, SymbolEffectParams{1, 0.25f, 0.5f, 0}, true},
      {"blink", std::nullopt, SymbolEffectParams{2, 0.75f, 0.5f, 0}, true},
      {"twinkle", std::nullopt, SymbolEffectParams{3, 0.25f, 0.5f, 0.1f}, false},
      {"shimmer", std::nullopt, SymbolEffectParams{5, 0.25f, 0.5f, 0.1f}, false},
      {"pulse with a gradient", TextPaint{gradient}, SymbolEffectParams{1, 0.25f, 0.5f, 0}, false},
  };
  for (const auto& c : cases) {
    Layer layer;
    layer.textPaint = c.paint;
    layer.symbolEffect = c.effect;
    EXPECT_EQ(drawsAsPlainCoverage(effectBlock(layer), paintBlock(layer, {0, 0, 1, 1}, 1)), c.plain) << c.name;
  }
}

TEST(LEDObjectLayerBlocksTest, OnlyPerCharacterPaintsNeedCoordinates) {
  const TextPaint::Gradient gradient{{255, 0, 0}, {0, 0, 255}, TextPaint::Axis::horizontal, TextPaint::Scope::text};
  // A copy that differs in scope alone, so the scope decides the result.
  TextPaint::Gradient perCharacter = gradient;
  perCharacter.scope = TextPaint::Scope::character;
  EXPECT_FALSE(paintNeedsCoordinates(std::nullopt));
  EXPECT_FALSE(paintNeedsCoordinates(TextPaint{gradient}));
  EXPECT_TRUE(paintNeedsCoordinates(TextPaint{perCharacter}));
  EXPECT_TRUE(paintNeedsCoordinates(TextPaint{TextPaint::CharacterRainbow{false}}));
}

TEST(LEDObjectLayerBlocksTest, ClipRectanglesBecomeWholePixelScissorsInsideTheTarget) {
  const struct {
    std::optional<QRectF> clip;
    // No value means nothing to draw, as for an empty or outlying clip, whereas a missing clip
    // gives the whole target. Edges are rounded outward: x from 10.5 to 20.5 becomes 10 to 21,
    // width 11, and y from 4.2 to 14.2 becomes 4 to 15, height 11.
    std::optional<gpu::PixelRegion> scissor;
  } cases[] = {
      {std::nullopt, gpu::PixelRegion{0, 0, 64, 32}},
      {QRectF(10.5, 4.2, 10, 10), gpu::PixelRegion{10, 4, 11, 11}},
      {QRectF(-10, -10, 20, 20), gpu::PixelRegion{0, 0, 10, 10}},
      {QRectF(60, 30, 100, 100), gpu::PixelRegion{60, 30, 4, 2}},
      {QRectF(100, 100, 10, 10), std::nullopt},
      {QRectF(5, 5, 0, 10), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto scissor = layerScissor(c.clip, 64, 32);
    // Must stop on a mismatch, since both optionals are dereferenced below.
    ASSERT_EQ(scissor.has_value(), c.scissor.has_value());
    if (!scissor) continue;
    EXPECT_EQ(scissor->x, c.scissor->x);
    EXPECT_EQ(scissor->y, c.scissor->y);
    EXPECT_EQ(scissor->width, c.scissor->width);
    EXPECT_EQ(scissor->height, c.scissor->height);
  }
}

TEST(LEDObjectLayerBlocksTest, TheQuadIsPlacedInCanvasPixels) {
  Layer layer;
  layer.pose.centerX = 0.25;
  layer.pose.centerY = 0.5;
  layer.pose.scale = 2;
  layer.pose.rotation = 0.5;
  layer.mirrored = true;
  const ObjectQuadBlock block = quadBlock(layer, QSizeF(30, 10), 200, 100);
  // Centre 0.25 × 200 = 50 and 0.5 × 100 = 50, size 30 × 2 = 60 and 10 × 2 = 20, then the rotation
  // unchanged, the canvas size, and 1 for mirrored.
  const std::array<float, 8> expected{50, 50, 60, 20, 0.5f, 200, 100, 1};
  EXPECT_EQ(block.lanes, expected);
}

}  // namespace
}  // namespace lumivane
