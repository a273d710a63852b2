/*
 * Checks how a text object's pose is worked out between keyframes, moved by an extra motion and
 * stored as JSON. Interpolation blends position and scale linearly, turns rotation along the
 * shorter arc, limits the scale to bounds given by the caller and wraps the angle. JSON reading
 * and writing do none of that limiting, so raw values survive storage and are tamed only when a
 * pose is computed.
 */
#include "model/text_objects/text_object_keyframe.h"

#include "model/json/decoding_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumivane {
namespace {

using Key = TextObjectKeyframe;

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The object snapshot builder's scale bounds and the recipe evaluation's.
struct ScaleBounds {
  double minimum;
  double maximum;
};
constexpr ScaleBounds kObjectBounds{0.1, 4.0};
// The smallest positive double as minimum keeps a scale of 0 or less from staying there, while
// leaving ordinary small scales as they are.
constexpr ScaleBounds kRecipeBounds{std::numeric_limits<double>::denorm_min(), 8.0};

Key key(double t, double centerX, double centerY, double scale = 1, double rotation = 0) {
  return {t, centerX, centerY, scale, rotation};
}

TEST(TextObjectKeyframeTest, InterpolatedPose) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    double t;
    ScaleBounds bounds;
    Key expected;  // its time is the asked time unless the case says otherwise
  };
  const std::vector<Key> diagonal{key(0, 0, 0), key(2, 1, 1)};
  // With no keys the pose is the centre at scale 1, still limited by the bounds. Crossed bounds of
  // 3 and 2 give 2, so the maximum has to be applied after the minimum. Outside the keys the
  // nearest end is held; a NaN time gives the first key's pose. Even a single key's angle is
  // wrapped: 7 becomes 7 - 2 pi, about 0.72. With unsorted keys, time 3 lies past the last entry's
  // time of 2, so that entry is held at 0.5 instead of blending towards the key at 5, which would
  // give 0.6.
  const Case cases[] = {
      {"no keys", {}, 7, kObjectBounds, key(7, 0.5, 0.5, 1, 0)},
      {"no keys under a minimum above 1", {}, 0, {2, 4}, key(0, 0.5, 0.5, 2, 0)},
      {"no keys under a maximum below 1", {}, 0, {0.1, 0.5}, key(0, 0.5, 0.5, 0.5, 0)},
      {"crossed bounds: the maximum wins", {}, 0, {3, 2}, key(0, 0.5, 0.5, 2, 0)},
      {"one key, asked before it", {key(3, 0.2, 0.7, 2, 7)}, 1, kObjectBounds, key(1, 0.2, 0.7, 2, 7 - 2 * kPi)},
      {"one key, asked after it", {key(3, 0.2, 0.7, 2, 7)}, 9, kObjectBounds, key(9, 0.2, 0.7, 2, 7 - 2 * kPi)},
      {"a quarter of the way", diagonal, 0.5, kObjectBounds, key(0.5, 0.25, 0.25)},
      {"at the last key", diagonal, 2, kObjectBounds, key(2, 1, 1)},
      {"after the last key", diagonal, 5, kObjectBounds, key(5, 1, 1)},
      {"before the first key", diagonal, -1, kObjectBounds, key(-1, 0, 0)},
      {"a time that is not a number", diagonal, kNaN, kObjectBounds, key(kNaN, 0, 0)},
      {"within 2^-52 of a key: that key", diagonal, 2 - 0x1p-52, kObjectBounds, key(2 - 0x1p-52, 1, 1)},
      {"scale blended", {key(0, 0, 0, 1), key(1, 0, 0, 3)}, 0.25, kObjectBounds, key(0.25, 0, 0, 1.5)},
      {"scale 10, object bounds", {key(0, 0, 0, 10)}, 0, kObjectBounds, key(0, 0, 0, 4)},
      {"scale 10, recipe bounds", {key(0, 0, 0, 10)}, 0, kRecipeBounds, key(0, 0, 0, 8)},
      {"scale 0, object bounds", {key(0, 0, 0, 0)}, 0, kObjectBounds, key(0, 0, 0, 0.1)},
      {"scale 0, recipe bounds", {key(0, 0, 0, 0)}, 0, kRecipeBounds, key(0, 0, 0, kRecipeBounds.minimum)},
      {"equal key times: exactly then, the first of them",
       {key(0, 0, 0), key(1, 0.2, 0), key(1, 0.8, 0), key(2, 1, 0)},
       1,
       kObjectBounds,
       key(1, 0.2, 0)},
      {"equal key times: after them, from the second",
       {key(0, 0, 0), key(1, 0.2, 0), key(1, 0.8, 0), key(2, 1, 0)},
       1.5,
       kObjectBounds,
       key(1.5, 0.9, 0)},
      // Keys are not sorted here: the first later key found from the start is the one blended to.
      {"unsorted keys, between the first two",
       {key(0, 0, 0), key(5, 1, 0), key(2, 0.5, 0)},
       1,
       kObjectBounds,
       key(1, 0.2, 0)},
      {"unsorted keys, after the last one",
       {key(0, 0, 0), key(5, 1, 0), key(2, 0.5, 0)},
       3,
       kObjectBounds,
       key(3, 0.5, 0)},
  };
  for (const auto& c : cases) {
    const Key pose = Key::interpolatedPose(c.keys, c.t, c.bounds.minimum, c.bounds.maximum);
    // NaN does not equal itself, so the returned time needs a check of its own.
    if (std::isnan(c.t)) {
      EXPECT_TRUE(std::isnan(pose.t)) << c.name;
    } else {
      EXPECT_EQ(pose.t, c.expected.t) << c.name;
    }
    EXPECT_DOUBLE_EQ(pose.centerX, c.expected.centerX) << c.name;
    EXPECT_DOUBLE_EQ(pose.centerY, c.expected.centerY) << c.name;
    EXPECT_DOUBLE_EQ(pose.scale, c.expected.scale) << c.name;
    // Wrapping adds or subtracts a rounded multiple of pi, so a small tolerance is used for the
    // angle.
    EXPECT_NEAR(pose.rotation, c.expected.rotation, 1e-12) << c.name;
  }
}

TEST(TextObjectKeyframeTest, RotationTurnsAlongTheShorterArc) {
  struct Case {
    const char* name;
    double from;
    double to;
    double t;  // the keys lie at 0 and 1
    double expected;
  };
  // About 0.283 radians. Blending the plain numbers 3 and -3 would swing back through 0 instead.
  const double across = 2 * kPi - 6.0;  // the short way from 3 to -3
  // In the wrapped row three quarters of the arc lead to about 3.212, just past pi, which comes
  // back as about -3.071. Whole turns between keys are dropped: 4 pi + 1 counts as 1, so halfway
  // is 0.5. When both directions are equally long, the turn goes towards increasing angles.
  const Case cases[] = {
      {"across half a turn", 3.0, -3.0, 0.25, 3.0 + across / 4},
      {"the other way across", -3.0, 3.0, 0.25, -3.0 - across / 4},
      {"past pi, wrapped", 3.0, -3.0, 0.75, 3.0 + across * 3 / 4 - 2 * kPi},
      {"within half a turn", 0.5, 1.5, 0.5, 1.0},
      {"several turns apart", 0.0, 4 * kPi + 1.0, 0.5, 0.5},
      {"exactly half a turn: forwards", 0.0, kPi, 0.5, kPi / 2},
  };
  for (const auto& c : cases) {
    const std::vector<Key> keys{key(0, 0, 0, 1, c.from), key(1, 0, 0, 1, c.to)};
    EXPECT_NEAR(Key::interpolatedPose(keys, c.t, 0.1, 4).rotation, c.expected, 1e-9) << c.name;
  }
  // Halfway from 3 to -3 is half a turn, not 0.
  const std::vector<Key> keys{key(0, 0, 0, 1, 3.0), key(1, 0, 0, 1, -3.0)};
  // Pi and -pi are the same direction and rounding decides which comes out, so the size alone is
  // compared.
  EXPECT_NEAR(std::fabs(Key::interpolatedPose(keys, 0.5, 0.1, 4).rotation), kPi, 1e-9);
}

TEST(TextObjectKeyframeTest, AngleWrapping) {
  struct Case {
    double radians;
    double wrapped;
  };
  // Both ends of the range are kept, so pi and -pi stay as they are. Beyond them whole turns are
  // removed: 13 loses two and becomes about 0.434.
  const Case cases[] = {
      {0, 0},       {kPi, kPi},       {-kPi, -kPi},       {3.5, 3.5 - 2 * kPi}, {-3.5, -3.5 + 2 * kPi},
      {2 * kPi, 0}, {7, 7 - 2 * kPi}, {-7, -7 + 2 * kPi}, {13, 13 - 4 * kPi},
  };
  for (const auto& c : cases) EXPECT_NEAR(wrappedAngle(c.radians), c.wrapped, 1e-12) << c.radians;
  // At 1e300 neighbouring doubles lie far more than a full turn apart, so no exact angle can be
  // expected. What must hold is that the result stays within the range.
  for (const double huge : {1e300, -1e300, 123456789.0}) {
    EXPECT_LE(std::fabs(wrappedAngle(huge)), kPi) << huge;
  }
  // The sign of zero has to survive; the tolerance check above cannot see it.
  EXPECT_TRUE(std::signbit(wrappedAngle(-0.0)));
  for (const double notFinite : {kNaN, kInfinity, -kInfinity}) EXPECT_TRUE(std::isnan(wrappedAngle(notFinite)));
}

// The offset is added to the centre, the scale multiplies and the rotation is added, while the
// time stays untouched. A motion that changes nothing returns the pose as it was, so an angle of 5
// remains 5; any real change, even of scale alone, wraps it to 5 - 2 pi, about -1.283.
TEST(TextObjectKeyframeTest, ApplyingMotion) {
  struct Case {
    const char* name;
    Key pose;
    double offsetX, offsetY, scale, rotation;
    Key expected;
  };
  const Case cases[] = {
      // The identity leaves even an unwrapped rotation alone.
      {"identity", key(2, 0.3, 0.4, 1.5, 5), 0, 0, 1, 0, key(2, 0.3, 0.4, 1.5, 5)},
      {"rotation added and wrapped", key(2, 0.3, 0.4, 1.5, 3.0), 0, 0, 1, 0.5, key(2, 0.3, 0.4, 1.5, 3.5 - 2 * kPi)},
      {"a scale factor alone still wraps", key(2, 0.3, 0.4, 2, 5), 0, 0, 1.06, 0, key(2, 0.3, 0.4, 2.12, 5 - 2 * kPi)},
      {"offset and scale", key(1, 0.5, 0.5, 2, 0), 0.02, -0.01, 1.05, 0, key(1, 0.52, 0.49, 2.1, 0)},
  };
  for (const auto& c : cases) {
    const Key moved = c.pose.applyingMotion(c.offsetX, c.offsetY, c.scale, c.rotation);
    EXPECT_EQ(moved.t, c.expected.t) << c.name;
    EXPECT_DOUBLE_EQ(moved.centerX, c.expected.centerX) << c.name;
    EXPECT_DOUBLE_EQ(moved.centerY, c.expected.centerY) << c.name;
    EXPECT_DOUBLE_EQ(moved.scale, c.expected.scale) << c.name;
    EXPECT_NEAR(moved.rotation, c.expected.rotation, 1e-12) << c.name;
  }
}

TEST(TextObjectKeyframeTest, JsonRoundTripsExactly) {
  const std::string text = R"({"t":1.5,"centerX":0.25,"centerY":-0.125,"scale":3.0,"rotation":-2.5})";
  const Key read = Key::fromJson(Json::parse(text));
  EXPECT_EQ(read, key(1.5, 0.25, -0.125, 3, -2.5));
  // Key order and number format are part of the expectation: 3 is written as 3.0.
  EXPECT_EQ(read.toJson().dump(), text);

  // Other keys are ignored, and nothing is clamped or wrapped.
  const Key unclamped = Key::fromJson(
      Json::parse(R"({"rotation":40,"scale":-9,"centerY":7,"centerX":-3,"t":-1,"easing":"linear","note":null})"));
  EXPECT_EQ(unclamped, key(-1, -3, 7, -9, 40));
  EXPECT_EQ(Key::fromJson(unclamped.toJson()), unclamped);
}

TEST(TextObjectKeyframeTest, JsonReadingRefusesMissingAndMistypedKeys) {
  struct Case {
    const char* text;
    DecodingError::Kind kind;
  };
  // Null for a required key counts as missing. A string or an array in place of a number is a type
  // mismatch, as is a bare list of values in place of the object.
  const Case cases[] = {
      {R"({"t":0,"centerX":0,"centerY":0,"scale":1})", DecodingError::Kind::keyNotFound},
      {R"({"t":0,"centerX":0,"centerY":0,"scale":1,"rotation":null})", DecodingError::Kind::keyNotFound},
      {R"({"t":"0","centerX":0,"centerY":0,"scale":1,"rotation":0})", DecodingError::Kind::typeMismatch},
      {R"({"t":0,"centerX":[0],"centerY":0,"scale":1,"rotation":0})", DecodingError::Kind::typeMismatch},
      {R"([0,0.5,0.5,1,0])", DecodingError::Kind::typeMismatch},
  };
  for (const auto& c : cases) {
    try {
      Key::fromJson(Json::parse(c.text));
      // Reached only if reading did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.text << " was read";
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.text;
    }
  }
}

// The value that is not finite sits in a different field each time: the time, the scale and the
// rotation. Building such a key is allowed; writing it is what throws.
TEST(TextObjectKeyframeTest, JsonWritingRefusesValuesJsonCannotHold) {
  EXPECT_THROW(key(kNaN, 0, 0).toJson(), std::invalid_argument);
  EXPECT_THROW(key(0, 0, 0, kInfinity).toJson(), std::invalid_argument);
  EXPECT_THROW(key(0, 0, 0, 1, -kInfinity).toJson(), std::invalid_argument);
}

TEST(TextObjectKeyframeTest, ReplacingFirstKeyframe) {
  const std::vector<Key> three{key(0, 0.1, 0.1), key(1, 0.2, 0.2), key(2, 0.3, 0.3)};
  const Key pose = key(5, 0.9, 0.8, 2, 1);

  // The pose takes the first place with its own time, and nothing is sorted again: the times
  // become 5, 1, 2. An empty list gains the pose as its single key, and without a pose the list
  // comes back unchanged.
  EXPECT_EQ(replacingFirstKeyframe(three, pose), (std::vector<Key>{pose, three[1], three[2]}));
  EXPECT_EQ(replacingFirstKeyframe({}, pose), std::vector<Key>{pose});
  EXPECT_EQ(replacingFirstKeyframe(three, std::nullopt), three);
  EXPECT_TRUE(replacingFirstKeyframe({}, std::nullopt).empty());
}

}  // namespace
}  // namespace lumivane
