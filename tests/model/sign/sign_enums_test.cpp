/*
 * Checks the strings and numbers tied to the sign's enums. Cases are turned into raw strings and
 * back through both decoders, which report an unknown string differently: fromRawValue returns
 * nullopt, decodeRawEnum throws a DecodingError. Material styles are compared with a table in a
 * fixed order, the remaining labels and effect numbers by sample.
 */
#include "model/sign/sign_enums.h"
#include "model/look/material_style.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// E cannot be deduced, so callers name it. Cases come from allCases, so a case it leaves out is
// not tested here.
template <class E>
void expectEveryRawStringRoundTrips() {
  for (E value : allCases<E>()) {
    const auto raw = rawValue(value);
    EXPECT_EQ(fromRawValue<E>(raw), value) << raw;
    EXPECT_EQ(decodeRawEnum<E>(rawValueJson(value), "test"), value) << raw;
  }
}

TEST(SignEnumsTest, EveryRawStringRoundTrips) {
  expectEveryRawStringRoundTrips<MaterialStyle>();
  expectEveryRawStringRoundTrips<StageAspect>();
  expectEveryRawStringRoundTrips<ScrollAxis>();
  expectEveryRawStringRoundTrips<PlaybackMode>();
  expectEveryRawStringRoundTrips<SpeedPreset>();
  expectEveryRawStringRoundTrips<TextSizePreset>();
  expectEveryRawStringRoundTrips<TextEffect>();
}

TEST(SignEnumsTest, RawStringsAreCaseSensitive) {
  EXPECT_EQ(fromRawValue<MaterialStyle>("Classic"), std::nullopt);
  EXPECT_EQ(fromRawValue<MaterialStyle>("ws2812B"), std::nullopt);
  EXPECT_EQ(fromRawValue<TextEffect>("matrixrain"), std::nullopt);
  EXPECT_EQ(fromRawValue<StageAspect>(""), std::nullopt);
  // The message is built from the caller's label and the rejected string: "scroll axis" and
  // "diagonal" give "Unknown scroll axis diagonal". FAIL ends the test if nothing was thrown.
  try {
    decodeRawEnum<ScrollAxis>("diagonal", "scroll axis");
    FAIL();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.description(), "Unknown scroll axis diagonal");
  }
}

TEST(SignEnumsTest, MaterialStylesInPickerOrderWithBadgesAndShaderIndices) {
  struct Case {
    const char* raw;
    const char* badge;
    float shaderIndex;
  };
  // Shader indices do not follow the position: denseSquare is fourth with 6, throughHole eighth
  // with 2. Reordering the styles must leave their indices alone.
  const Case expected[] = {
      {"classic", "CLASSIC", 0},     {"component", "SMD", 1}, {"ws2812b", "WS2812B", 5}, {"denseSquare", "TILE", 6},
      {"circle", "CIRCLE", 9},       {"heart", "HEART", 7},   {"star", "STAR", 8},       {"throughHole", "DOME", 2},
      {"louverMatrix", "MATRIX", 3}, {"nixie", "NIXIE", 4},
  };
  const auto styles = allCases<MaterialStyle>();
  // Fatal, because the loop below indexes expected by the number of styles.
  ASSERT_EQ(styles.size(), std::size(expected));
  for (std::size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(expected[i].raw);
    EXPECT_EQ(rawValue(styles[i]), expected[i].raw);
    EXPECT_EQ(shortName(styles[i]), expected[i].badge);
    EXPECT_EQ(shaderIndex(styles[i]), expected[i].shaderIndex);
  }
}

TEST(SignEnumsTest, LabelsAndEffectNumbers) {
  EXPECT_EQ(label(TextEffect::none), "Off");
  EXPECT_EQ(label(TextEffect::matrixRain), "Matrix");
  EXPECT_EQ(accessibilityLabel(TextEffect::none), "No text effect");
  EXPECT_EQ(accessibilityLabel(TextEffect::glitch), "Glitch");
  EXPECT_EQ(label(ScrollAxis::vertical), "Vertical");
  EXPECT_EQ(label(PlaybackMode::still), "Still");
  EXPECT_EQ(label(SpeedPreset::fast), "Fast");
  EXPECT_EQ(label(TextSizePreset::medium), "Medium");
  EXPECT_EQ(effectNumber(TextEffect::none), 0);
  EXPECT_EQ(effectNumber(TextEffect::flame), 4);
  EXPECT_EQ(effectNumber(TextEffect::glitch), 7);
}

}  // namespace
}  // namespace lumivane
