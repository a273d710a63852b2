/*
 * Checks how a recorded gesture session is read from JSON and written back: defaults, limits on
 * the gravity samples, the computed duration, and which strokes and points are accepted. Many
 * cases go through a helper that turns a read into a string, either "read" or the decoding error's
 * description, so that success and a particular failure can be compared in the same way. The rest
 * read a session and look at its fields, and the last test sends sessions through writing and
 * reading again.
 */
#include "objects/gestures/gesture_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lumivane {
namespace {

// Catches decoding errors alone; another exception type would escape and fail the test, so a
// malformed session has to be reported as a decoding error.
std::string readError(const Json& json) {
  try {
    (void)GestureSession::fromJson(json);
    return "read";
  } catch (const DecodingError& error) {
    return error.description();
  }
}

// Builds the gravity array from triples in the order time, x, y.
Json samplesAt(std::initializer_list<std::array<double, 3>> samples) {
  Json array = Json::array();
  for (const auto& [t, x, y] : samples) array.push_back({{"t", t}, {"x", x}, {"y", y}});
  return array;
}

// Two reads of the same empty object get different ids, so a missing id is generated on each read
// and not set to a fixed value.
TEST(GestureSessionTest, EmptyObjectTakesDefaults) {
  const auto a = GestureSession::fromJson(Json::object());
  const auto b = GestureSession::fromJson(Json::object());
  EXPECT_EQ(a.formatVersion, 1);
  EXPECT_FALSE(a.id.isNull());
  EXPECT_NE(a.id, b.id);
  EXPECT_EQ(a.createdAt.unixSeconds(), 0);
  EXPECT_TRUE(a.strokes.empty());
  EXPECT_TRUE(a.gravitySamples.empty());
  EXPECT_EQ(a.durationSeconds, 0);
  EXPECT_FALSE(a.isTruncated);
  EXPECT_FALSE(a.sourceStageAspect);
}

TEST(GestureSessionTest, GravityTimelineBounds) {
  constexpr const char* kTimeline = "Invalid or unbounded gravity timeline";
  constexpr const char* kDuration = "Duration does not contain the gravity timeline";

  // 4801 samples every 25 ms cover 0...120 s; one more is refused.
  Json full = Json::array();
  for (int i = 0; i <= 4800; ++i) full.push_back({{"t", i * 0.025}, {"x", 0.0}, {"y", 1.0}});
  // Sets the last time to exactly 120, so the accepted case does not depend on how 4800 * 0.025
  // rounds.
  full.back()["t"] = 120.0;
  EXPECT_EQ(readError({{"gravitySamples", full}}), "read");
  // Repeats the last time, which is allowed, and stays within 120 s, so the count of 4802 is the
  // one reason left for refusal.
  full.push_back({{"t", 120.0}, {"x", 0.0}, {"y", 1.0}});
  EXPECT_EQ(readError({{"gravitySamples", full}}), kTimeline);

  struct Case {
    Json json;
    std::string outcome;
  };
  // Times have to lie in 0...120 and may repeat but not go back. The vector length may exceed 1 by
  // a tiny margin: 0.6 and 0.81 give about 1.008 and are refused, while 1.000000005 passes. A
  // stated duration has to reach the last sample and, once there is gravity, may not exceed 120
  // either, which is why 120.5 fails although it covers the sample at 10.
  const Case cases[] = {
      {{{"gravitySamples", samplesAt({{120, 0, 1}})}}, "read"},
      {{{"gravitySamples", samplesAt({{120.001, 0, 1}})}}, kTimeline},
      {{{"gravitySamples", samplesAt({{-0.0, 0, 1}})}}, "read"},
      {{{"gravitySamples", samplesAt({{-0.001, 0, 1}})}}, kTimeline},
      {{{"gravitySamples", samplesAt({{0, 0.6, 0.8}})}}, "read"},
      {{{"gravitySamples", samplesAt({{0, 0.6, 0.81}})}}, kTimeline},
      {{{"gravitySamples", samplesAt({{0, 1, 1e-4}})}}, "read"},  // length 1.000000005
      {{{"gravitySamples", samplesAt({{0, 1e300, 1e300}})}}, kTimeline},
      {{{"gravitySamples", samplesAt({{1, 0, 1}, {1, 0, 1}, {2, 0, 1}})}}, "read"},
      {{{"gravitySamples", samplesAt({{1, 0, 1}, {2, 0, 1}, {1.5, 0, 1}})}}, kTimeline},
      {{{"gravitySamples", samplesAt({{10, 0, 1}})}, {"duration", 9}}, kDuration},
      {{{"gravitySamples", samplesAt({{10, 0, 1}})}, {"duration", 10}}, "read"},
      {{{"gravitySamples", samplesAt({{10, 0, 1}})}, {"duration", 120.5}}, kDuration},
      {{{"duration", 500}}, "read"},  // without gravity any duration stands
      {{{"gravitySamples", Json::array({{{"t", 1}, {"x", 0}}})}}, "No value for key \"y\""},
  };
  for (const Case& c : cases) EXPECT_EQ(readError(c.json), c.outcome) << c.json.dump();
}

TEST(GestureSessionTest, ComputedDurationCoversStrokesAndGravity) {
  const Json stroke = Json::parse(R"({"id":"6f1c2a4e-0d3b-4a8e-9c57-1b2d3e4f5a6b","touchType":"finger",
      "startOffset":2,"points":[{"x":0,"y":0,"t":0,"phase":"began"},{"x":1,"y":1,"t":3.5,"phase":"ended"}]})");
  EXPECT_EQ(GestureSession::fromJson({{"strokes", {stroke}}}).durationSeconds, 5.5);
  EXPECT_EQ(
      GestureSession::fromJson({{"strokes", {stroke}}, {"gravitySamples", samplesAt({{10, 0, 1}})}}).durationSeconds,
      10);
  Json late = stroke;
  late["startOffset"] = 20;
  EXPECT_EQ(
      GestureSession::fromJson({{"strokes", {late}}, {"gravitySamples", samplesAt({{10, 0, 1}})}}).durationSeconds,
      23.5);
  // A stroke without points and with a negative offset must not pull the duration below zero.
  Json empty = stroke;
  empty["startOffset"] = -4;
  empty["points"] = Json::array();
  EXPECT_EQ(GestureSession::fromJson({{"strokes", {empty}}}).durationSeconds, 0);
  // A stated duration wins over the computed 5.5, even though it is shorter than the stroke.
  EXPECT_EQ(GestureSession::fromJson({{"strokes", {stroke}}, {"duration", 1}}).durationSeconds, 1);
}

// Starts from a minimal valid stroke and changes or removes one value at a time, so a failure can
// be traced to that value.
TEST(GestureSessionTest, StrokeAndPointReading) {
  const Json good = Json::parse(R"({"id":"6f1c2a4e-0d3b-4a8e-9c57-1b2d3e4f5a6b","touchType":"finger",
      "startOffset":0,"points":[{"x":0,"y":0,"t":0,"phase":"began"}]})");
  struct Case {
    const char* pointer;
    Json value;
    bool reads;
  };
  // An unknown touch type is tolerated if it is a string, but an unknown phase is an error. Ids
  // are read in either letter case, though not in braces.
  const Case cases[] = {
      {"/touchType", "stylus", true},  // unknown touch types read as other
      {"/touchType", 3, false},
      {"/points/0/phase", "hovered", false},
      {"/points/0/t", "0", false},
      {"/points/0/f", 0.5, true},
      {"/id", "6F1C2A4E-0D3B-4A8E-9C57-1B2D3E4F5A6B", true},
      {"/id", "{6f1c2a4e-0d3b-4a8e-9c57-1b2d3e4f5a6b}", false},
      {"/id", "not-a-uuid", false},
  };
  for (const Case& c : cases) {
    Json stroke = good;
    // Assigning through a pointer creates a missing member, which is how the optional "f" gets
    // into the point.
    stroke[Json::json_pointer(c.pointer)] = c.value;
    EXPECT_EQ(readError({{"strokes", {stroke}}}) == "read", c.reads) << c.pointer << " " << c.value.dump();
  }
  for (const char* key : {"id", "touchType", "startOffset", "points"}) {
    Json stroke = good;
    stroke.erase(key);
    EXPECT_NE(readError({{"strokes", {stroke}}}), "read") << key;
  }
  for (const char* key : {"x", "y", "t", "phase"}) {
    Json stroke = good;
    stroke["points"][0].erase(key);
    EXPECT_NE(readError({{"strokes", {stroke}}}), "read") << key;
  }
  // The creation date is stored as a number, so a date string is refused.
  EXPECT_NE(readError({{"createdAt", "2024-01-01T00:00:00Z"}}), "read");
}

TEST(GestureSessionTest, RoundTrip) {
  const Json json = Json::parse(R"({"formatVersion":2,"id":"0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d",
      "createdAt":757382400.5,"sourceStageAspect":3.2,
      "strokes":[{"id":"6f1c2a4e-0d3b-4a8e-9c57-1b2d3e4f5a6b","touchType":"sideButton","startOffset":0.25,
        "points":[{"x":0.1,"y":0.2,"t":0,"phase":"began","f":0.5,"alt":1.2,"azi":-0.3},
                  {"x":0.4,"y":0.5,"t":0.1,"phase":"cancelled"}]}],
      "isTruncated":true,"gravitySamples":[{"t":0,"x":0,"y":-1},{"t":0.3,"x":0.6,"y":0.8}]})");
  const auto session = GestureSession::fromJson(json);
  // The unknown "sideButton" becomes other and is written as "other", so the original name does
  // not survive a round trip.
  EXPECT_EQ(session.strokes[0].touchType, TouchType::other);
  // The stroke ends at 0.25 + 0.1 = 0.35, later than the last gravity sample at 0.3.
  EXPECT_DOUBLE_EQ(session.durationSeconds, 0.35);

  const Json written = session.toJson();
  // Ids are written in upper case, whatever case they were read in.
  EXPECT_EQ(written["id"], "0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D");
  EXPECT_EQ(written["createdAt"], 757382400.5);
  EXPECT_EQ(written["strokes"][0]["touchType"], "other");
  EXPECT_FALSE(written["strokes"][0]["points"][1].contains("f"));
  EXPECT_EQ(GestureSession::fromJson(written), session);

  GestureSession bare = GestureSession::fromJson(Json::object());
  const Json bareJson = bare.toJson();
  // Absent or empty values are left out of the JSON, not written as null or as an empty array.
  EXPECT_FALSE(bareJson.contains("sourceStageAspect"));
  EXPECT_FALSE(bareJson.contains("gravitySamples"));
  // Dates are stored as seconds from the reference date, so the default date, Unix time 0, comes
  // out as a negative number.
  EXPECT_EQ(bareJson["createdAt"], -Date::kReferenceUnixSeconds);
  EXPECT_EQ(GestureSession::fromJson(bareJson), bare);
}

}  // namespace
}  // namespace lumivane
