/*
 * Covers the JSON form of TextPaint and the four vectors that compositorUniform builds from it. A
 * paint is one of three cases, solid, gradient or character rainbow, and the kind key selects
 * which other keys are needed. Solid paint and no paint give the same all-zero uniform, so the
 * compositor data cannot tell them apart.
 */
#include "model/look/text_paint.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Paint = TextPaint;

TEST(TextPaintTest, JsonRoundTripsWithKeysInOrder) {
  struct Case {
    Paint paint;
    const char* json;
  };
  const Case cases[] = {
      {{Paint::Solid{ColorMode::named(ColorMode::Kind::white)}}, R"({"kind":"solid","color":"white"})"},
      {{Paint::Solid{ColorMode::custom({255, 136, 0})}}, R"({"kind":"solid","color":"custom:#FF8800"})"},
      {{Paint::Gradient{{255, 0, 0}, {0, 0, 255}, Paint::Axis::vertical, Paint::Scope::character}},
       R"({"kind":"gradient","start":{"red":255,"green":0,"blue":0},"end":{"red":0,"green":0,"blue":255},"axis":"vertical","scope":"character"})"},
      {{Paint::CharacterRainbow{true}}, R"({"kind":"characterRainbow","animated":true})"},
  };
  for (const auto& c : cases) {
    // Compares the dumped text, so key order and spacing matter here, while the next check goes
    // the other way.
    EXPECT_EQ(c.paint.toJson().dump(), c.json);
    EXPECT_EQ(Paint::fromJson(Json::parse(c.json)), c.paint) << c.json;
  }
}

TEST(TextPaintTest, DecodingNeedsEveryKeyOfItsCase) {
  // Keys of other cases are ignored.
  EXPECT_EQ(Paint::fromJson(Json::parse(R"({"kind":"characterRainbow","animated":false,"color":"red"})")),
            Paint{Paint::CharacterRainbow{false}});
  struct Case {
    const char* json;
    const char* description;  // empty: any decoding error
  };
  // The first gradient row lacks only scope. The mauve row shows that an error from the nested
  // colour mode comes through with its own message, and the last row has no kind to choose a case
  // by.
  const Case refused[] = {
      {R"({"kind":"gradient","start":{"red":1,"green":2,"blue":3},"end":{"red":1,"green":2,"blue":3},"axis":"vertical"})",
       ""},
      {R"({"kind":"characterRainbow"})", ""},
      {R"({"kind":"solid"})", ""},
      {R"({"kind":"solid","color":"mauve"})", "Unknown danmaku color mode mauve"},
      {R"({"kind":"plaid"})", "Unknown text paint"},
      {R"({"color":"red"})", ""},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.json);
    try {
      Paint::fromJson(Json::parse(c.json));
      // Unlike FAIL, this does not leave the test, so the remaining rows still run.
      ADD_FAILURE() << "decoded";
    } catch (const DecodingError& error) {
      if (*c.description) {
        EXPECT_EQ(error.description(), c.description);
      }
    }
  }
}

TEST(TextPaintTest, CompositorUniforms) {
  const auto none = compositorUniform(std::nullopt, 3, 1);
  const auto solid = compositorUniform(Paint{Paint::Solid{ColorMode::named(ColorMode::Kind::red)}}, 3, 1);
  EXPECT_EQ(none, (std::array<Float4, 4>{}));
  EXPECT_EQ(solid, (std::array<Float4, 4>{}));

  // The last argument scales the colours: 255 becomes 1 * 0.5 = 0.5, and 128 becomes 128 / 255 *
  // 0.5 = 0.251. Start and end colours fill the first two vectors, and the third begins with 1 for
  // a gradient.
  const auto gradient = compositorUniform(
      Paint{Paint::Gradient{{255, 128, 0}, {0, 0, 255}, Paint::Axis::horizontal, Paint::Scope::character}}, 0, 0.5f);
  EXPECT_FLOAT_EQ(gradient[0][0], 0.5f);
  EXPECT_NEAR(gradient[0][1], 0.251f, 1e-3);
  EXPECT_FLOAT_EQ(gradient[0][2], 0);
  EXPECT_EQ(gradient[1], (Float4{0, 0, 0.5f, 0}));
  EXPECT_EQ(gradient[2], (Float4{1, 0, 1, 0}));
  EXPECT_EQ(gradient[3], (Float4{}));

  // A rainbow has no colours to send, so the first vector carries brightness and then phase, and
  // the third begins with 2.
  const auto moving = compositorUniform(Paint{Paint::CharacterRainbow{true}}, 10, 0.8f);
  EXPECT_FLOAT_EQ(moving[0][0], 0.8f);
  EXPECT_NEAR(moving[0][1], 0.2f, 1e-6);
  EXPECT_EQ(moving[2], (Float4{2, 0, 0, 0}));
  // At the same time of 10, a rainbow that is not animated keeps phase 0.
  EXPECT_EQ(compositorUniform(Paint{Paint::CharacterRainbow{false}}, 10, 1)[0][1], 0);
  EXPECT_NEAR(rainbowPhase(-10), -0.2, 1e-9);  // keeps the sign of the time
}

}  // namespace
}  // namespace lumivane
