/*
 * Checks how an evaluated sticker layer and a palette slot become float records for drawing. An
 * evaluation goes through StickerLayerUniforms::make, which standardizes the view box, resolves
 * paint and intensity and inverts the affine, and a slot goes through StickerSlotEntry::make. The
 * inverse is first tested alone in double precision, and the packed record must then hold the same
 * numbers as floats.
 */
#include "objects/stickers/sticker_layer_uniforms.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// p → inverse → affine must give p back.
void expectRoundTrip(const StickerAffine& m, const StickerInverseAffine& inverse) {
  // Three points not on one line fix an affine map, so agreement at all of them means the
  // composition is the identity within the tolerance.
  for (const auto& [x, y] : {std::array{0.0, 0.0}, std::array{3.0, -2.0}, std::array{-1.5, 7.0}}) {
    const double lx = inverse.a * x + inverse.c * y + inverse.tx;
    const double ly = inverse.b * x + inverse.d * y + inverse.ty;
    EXPECT_NEAR(m.a * lx + m.c * ly + m.tx, x, 1e-9);
    EXPECT_NEAR(m.b * lx + m.d * ly + m.ty, y, 1e-9);
  }
}

TEST(LEDStickerInverseAffineTest, UndoesTheLayerAffine) {
  const double angle = 0.7;
  // The third affine turns by 0.7 radians and doubles x, so b is about 1.288 and c about -0.644;
  // swapping them or losing a sign breaks the round trip.
  const StickerAffine affines[] = {
      {1, 0, 0, 1, 0, 0},
      {2, 0, 0, 4, 1, 3},
      {std::cos(angle) * 2, std::sin(angle) * 2, -std::sin(angle), std::cos(angle), -5, 0.25},
  };
  for (const auto& m : affines) expectRoundTrip(m, StickerInverseAffine::of(m));
  const auto scaled = StickerInverseAffine::of({2, 0, 0, 4, 1, 3});
  EXPECT_EQ(scaled, (StickerInverseAffine{0.5, -0.0, -0.0, 0.25, -0.5, -0.75}));
}

TEST(LEDStickerInverseAffineTest, AnAffineWithoutInverseGivesTheIdentity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first two determinants are 0 (1*4 - 2*2 for the second) and the last overflows to
  // infinity; the fallback drops the translation too, as with 4, 4 here.
  const StickerAffine affines[] = {
      {0, 0, 0, 1, 4, 4},          // scaleX 0
      {1, 2, 2, 4, 0, 0},          // parallel rows
      {nan, 0, 0, 1, 0, 0},        // not a number
      {1e300, 0, 0, 1e300, 0, 0},  // a determinant past any double
  };
  for (const auto& m : affines) EXPECT_EQ(StickerInverseAffine::of(m), StickerInverseAffine{});
}

// The affine is the one inverted exactly above, so the expected rows and translation can be read
// from there.
StickerLayerEvaluation layerWith(std::optional<StickerPaint> paint, double intensity,
                                 std::optional<double> paletteIntensity) {
  StickerLayerEvaluation layer;
  layer.paint = paint;
  layer.intensity = intensity;
  layer.paletteIntensity = paletteIntensity;
  layer.opacity = 0.25;
  layer.affine = {2, 0, 0, 4, 1, 3};
  return layer;
}

TEST(LEDStickerLayerUniformsTest, PacksTheViewBoxPaintAndInverse) {
  const StickerViewBox flipped{10, 20, -4, -8};  // standardized: origin (6, 12), size (4, 8)
  // The two intensities multiply: 2 * 0.5 gives the 1 expected below. A missing palette intensity
  // counts as 1.
  const auto solid = StickerLayerUniforms::make(flipped, layerWith(StickerPaint::solid({0.2, 0.4, 0.6, 1}), 2, 0.5));
  EXPECT_EQ(solid.viewBoxOrigin, (std::array<float, 2>{6, 12}));
  EXPECT_EQ(solid.viewBoxSize, (std::array<float, 2>{4, 8}));
  EXPECT_EQ(solid.color, (std::array<float, 4>{0.2F, 0.4F, 0.6F, 1}));
  // Row 0 holds a and c, row 1 holds b and d. The sign of zero does not matter, since -0.0F ==
  // 0.0F.
  EXPECT_EQ(solid.inverseRow0, (std::array<float, 2>{0.5F, -0.0F}));
  EXPECT_EQ(solid.inverseRow1, (std::array<float, 2>{-0.0F, 0.25F}));
  EXPECT_EQ(solid.inverseTranslation, (std::array<float, 2>{-0.5F, -0.75F}));
  EXPECT_FLOAT_EQ(solid.opacity, 0.25F);
  EXPECT_FLOAT_EQ(solid.intensity, 1);
  EXPECT_EQ(solid.rainbow, 0u);
  EXPECT_EQ(solid.gridColumns, 0u);

  const auto rainbow = StickerLayerUniforms::make(flipped, layerWith(StickerPaint::rainbow(), 1, std::nullopt));
  EXPECT_EQ(rainbow.color, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(rainbow.rainbow, 1u);

  // Without a palette paint: white, no rainbow, the layer's own intensity.
  const auto bare = StickerLayerUniforms::make(flipped, layerWith(std::nullopt, 0.75, std::nullopt));
  EXPECT_EQ(bare.color, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(bare.rainbow, 0u);
  EXPECT_FLOAT_EQ(bare.intensity, 0.75F);
}

TEST(LEDStickerSlotEntryTest, SolidSlotsCarryTheirPaintAndRainbowSlotsAFlag) {
  const auto solid = StickerSlotEntry::make({"body", StickerPaint::solid({0.2, 0.4, 0.6, 1}), 0.5});
  EXPECT_EQ(solid.paint, (std::array<float, 4>{0.2F, 0.4F, 0.6F, 1}));
  EXPECT_FLOAT_EQ(solid.paletteIntensity, 0.5F);
  EXPECT_EQ(solid.flags, 0u);

  // A rainbow slot stores white and relies on the flag to tell it from a solid white one.
  const auto rainbow = StickerSlotEntry::make({"trim", StickerPaint::rainbow(), 1});
  EXPECT_EQ(rainbow.paint, (std::array<float, 4>{1, 1, 1, 1}));
  EXPECT_EQ(rainbow.flags, StickerSlotEntry::kRainbowFlag);
  EXPECT_EQ(rainbow.reserved, (std::array<float, 2>{0, 0}));
}

}  // namespace
}  // namespace lumivane
