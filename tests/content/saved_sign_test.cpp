/*
 * Tests how a saved sign is written to JSON and read back, compared, described in words and
 * matched against a live board. Encoding is all or nothing: one number JSON cannot express refuses
 * the whole list. Decoding has two levels of failure: text that is no JSON array gives no result,
 * while an unreadable element inside an array is skipped and counted. Most cases start from a
 * valid sign or element and change one thing, so a failure points at a single field.
 */
#include "content/saved_sign.h"

#include "content_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace lumivane {
namespace {

using testing::ContentTest;

// QUuid prints its letters in lower case, so the upper-case identifier expected in the JSON shows
// that the encoder converts it.
const QUuid kID = QUuid::fromString(QStringLiteral("6f1c2b3a-9d4e-4f5a-8b7c-0a1b2c3d4e5f"));

// Every field away from its default.
SavedSign richSign() {
  // A field that was forgotten in writing or reading would come back with its default and make the
  // round trip unequal.
  SavedSign s;
  s.id = kID;
  s.message = QStringLiteral("Open\nall night");
  s.materialStyle = MaterialStyle::louverMatrix;
  s.colorMode = ColorMode::custom({0x0A, 0xBC, 0xFF});
  s.textEffect = TextEffect::matrixRain;
  s.playbackMode = PlaybackMode::still;
  s.scrollAxis = ScrollAxis::vertical;
  // The fractions used here, 1.5, 0.75 and 90.5, are exact in binary, so their JSON text is short
  // and predictable.
  s.scrollSpeedMultiplier = 1.5;
  s.textScale = 0.75;
  s.isMirrored = true;
  s.fontId = QStringLiteral("device:Face-Bold");
  s.overlayKind = DynamicOverlayKind::countdown;
  s.overlayShowsSeconds = true;
  s.overlayNumber = -42;
  s.countdownDuration = 90.5;
  return s;
}

// One stored element with every key valid; cases replace or remove single keys.
Json validElement() {
  // The speed and the countdown are written as whole numbers, 3 and 300, so every case also relies
  // on integers being accepted where a fraction is allowed.
  return Json::parse(
      R"({"id":"6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F","message":"Hi","materialStyle":"nixie","colorMode":"red",)"
      R"("textEffect":"blink","playbackMode":"still","scrollAxis":"horizontal","scrollSpeedMultiplier":3,)"
      R"("textScale":2.5,"isMirrored":false,"fontId":"system-heavy","overlayKind":"clock",)"
      R"("overlayShowsSeconds":true,"overlayNumber":7,"countdownDuration":300})");
}

TEST(SavedSignJsonTest, WritesTheFifteenKeysInOrderWithAnUpperCaseIdentifier) {
  struct Case {
    const char* name;
    SavedSign sign;
    const char* json;
  };
  SavedSign plain;
  // A fixed identifier lets the JSON be compared with a constant text.
  plain.id = kID;
  const Case cases[] = {
      {"declared defaults", plain,
       R"({"id":"6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F","message":"","materialStyle":"component",)"
       R"("colorMode":"white","textEffect":"none","playbackMode":"scrolling","scrollAxis":"horizontal",)"
       R"("scrollSpeedMultiplier":1.0,"textScale":1.0,"isMirrored":false,"fontId":"system-heavy",)"
       R"("overlayKind":"none","overlayShowsSeconds":false,"overlayNumber":0,"countdownDuration":60.0})"},
      {"every field set", richSign(),
       R"({"id":"6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F","message":"Open\nall night",)"
       R"("materialStyle":"louverMatrix","colorMode":"custom:#0ABCFF","textEffect":"matrixRain",)"
       R"("playbackMode":"still","scrollAxis":"vertical","scrollSpeedMultiplier":1.5,"textScale":0.75,)"
       R"("isMirrored":true,"fontId":"device:Face-Bold","overlayKind":"countdown","overlayShowsSeconds":true,)"
       R"("overlayNumber":-42,"countdownDuration":90.5})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = encodeSavedSigns({c.sign});
    ASSERT_TRUE(bytes);
    // Compares the whole text, so the order of the keys and the form of the numbers count too: a
    // scale of one is written as 1.0, not 1.
    EXPECT_EQ(bytes->toStdString(), std::string("[") + c.json + "]");
    const auto decoded = decodeSavedSigns(*bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->unreadable, 0);
    ASSERT_EQ(decoded->signs.size(), 1u);
    EXPECT_EQ(decoded->signs.front(), c.sign);
  }
}

TEST(SavedSignJsonTest, ANumberJsonCannotHoldRefusesTheWholeList) {
  SavedSign broken = richSign();
  // JSON has no spelling for NaN.
  broken.textScale = std::nan("");
  // The intact sign in front does not help: a shorter list would lose the broken sign without
  // notice, so no bytes are returned.
  EXPECT_FALSE(encodeSavedSigns({richSign(), broken}));
}

TEST(SavedSignJsonTest, DecodingIsStrictPerKeyAndAnUnreadableElementCostsOnlyItself) {
  struct Case {
    const char* name;
    std::function<void(Json&)> edit;
    bool readable;
  };
  // An unknown key is ignored, but a missing or null one is not replaced by a default. Names must
  // match in capitals too, while the identifier and the colour digits may use either case. The
  // overlay number may be written 7.0, which is whole, but not 7.5.
  const Case cases[] = {
      {"valid", [](Json&) {}, true},
      {"extra key", [](Json& e) { e["stageEffect"] = "fireworks"; }, true},
      {"lower-case identifier", [](Json& e) { e["id"] = "6f1c2b3a-9d4e-4f5a-8b7c-0a1b2c3d4e5f"; }, true},
      {"whole-number overlay number written as a float", [](Json& e) { e["overlayNumber"] = 7.0; }, true},
      {"custom colour in any hexadecimal form", [](Json& e) { e["colorMode"] = "custom:#abcdef"; }, true},
      {"missing countdownDuration", [](Json& e) { e.erase("countdownDuration"); }, false},
      {"missing message", [](Json& e) { e.erase("message"); }, false},
      {"null fontId", [](Json& e) { e["fontId"] = nullptr; }, false},
      {"identifier in braces", [](Json& e) { e["id"] = "{6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F}"; }, false},
      {"identifier without dashes", [](Json& e) { e["id"] = "6F1C2B3A9D4E4F5A8B7C0A1B2C3D4E5F"; }, false},
      {"unknown material", [](Json& e) { e["materialStyle"] = "neon"; }, false},
      {"material in other capitalisation", [](Json& e) { e["materialStyle"] = "Nixie"; }, false},
      {"unknown overlay kind", [](Json& e) { e["overlayKind"] = "weather"; }, false},
      {"unknown colour", [](Json& e) { e["colorMode"] = "orange"; }, false},
      {"text scale as a string", [](Json& e) { e["textScale"] = "2.5"; }, false},
      {"mirroring as a number", [](Json& e) { e["isMirrored"] = 1; }, false},
      {"fractional overlay number", [](Json& e) { e["overlayNumber"] = 7.5; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new element for every case, so the edits do not add up.
    Json element = validElement();
    c.edit(element);
    const Json alone = Json::array({element});
    // The intact element goes first, so it is the front of the decoded list whether or not the
    // edited one can be read.
    const Json withAGoodOne = Json::array({validElement(), element});
    const auto decodedAlone = decodeSavedSigns(QByteArray::fromStdString(alone.dump()));
    const auto decodedPair = decodeSavedSigns(QByteArray::fromStdString(withAGoodOne.dump()));
    ASSERT_TRUE(decodedAlone && decodedPair);
    EXPECT_EQ(decodedAlone->signs.size(), c.readable ? 1u : 0u);
    EXPECT_EQ(decodedAlone->unreadable, c.readable ? 0 : 1);
    // The good one is read whatever its neighbour.
    ASSERT_EQ(decodedPair->signs.size(), c.readable ? 2u : 1u);
    EXPECT_EQ(decodedPair->signs.front(), SavedSign::fromJson(validElement()));
    EXPECT_EQ(decodedPair->unreadable, c.readable ? 0 : 1);
  }
  // No list at all.
  for (const char* bytes : {"", "{}", "null", "[", R"([{"id":1e400}])"}) {
    SCOPED_TRACE(bytes);
    // These have no result at all, which differs from an empty list. The last text is an array,
    // but its number is too large for a double, so parsing fails as a whole and the element is not
    // merely counted as unreadable.
    EXPECT_FALSE(decodeSavedSigns(QByteArray(bytes)));
  }
  // A list of things that are no signs.
  for (const char* bytes : {"[1]", "[[]]", R"(["6F1C2B3A-9D4E-4F5A-8B7C-0A1B2C3D4E5F"])"}) {
    SCOPED_TRACE(bytes);
    const auto decoded = decodeSavedSigns(QByteArray(bytes));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->signs.empty());
    // Each text is an array with one element, and that element is counted, not silently dropped.
    EXPECT_EQ(decoded->unreadable, 1);
  }
  // An empty array is a valid list with no signs and must not be mistaken for a failure.
  const auto empty = decodeSavedSigns("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->signs.empty());
  EXPECT_EQ(empty->unreadable, 0);
}

TEST(SavedSignJsonTest, NumbersBeyondADoubleAreUnreadable) {
  // JSON text can spell 1e400; read as infinity it could never be written back.
  for (const char* key : {"scrollSpeedMultiplier", "textScale", "countdownDuration"}) {
    SCOPED_TRACE(key);
    // The number is put in by editing the text, because a Json value holding a double cannot carry
    // 1e400.
    std::string text = Json::array({validElement()}).dump();
    const std::string needle = std::string("\"") + key + "\":";
    // Points just behind the colon. The value ends at the next comma or, for the last key of the
    // element, at the closing brace, so the search looks for both.
    const auto at = text.find(needle) + needle.size();
    text.replace(at, text.find_first_of(",}", at) - at, "1e400");
    // The whole list is refused, not only the element with the number.
    EXPECT_FALSE(decodeSavedSigns(QByteArray::fromStdString(text)));
  }
}

TEST(SavedSignTest, EqualityComparesCanonicalTextsAndExactNumbers) {
  SavedSign composed = richSign();
  composed.message = QStringLiteral("Caf\u00E9");
  SavedSign decomposed = composed;
  decomposed.message = QStringLiteral("Cafe\u0301");
  EXPECT_EQ(composed, decomposed);

  // The identifier takes part in equality, so two signs with the same look remain different signs.
  SavedSign otherID = composed;
  otherID.id = QUuid::createUuid();
  EXPECT_FALSE(composed == otherID);

  SavedSign nan = composed;
  // NaN is not equal to itself, so a sign holding it is not equal to itself either. A shortcut
  // that compares addresses first would break this.
  nan.countdownDuration = std::nan("");
  EXPECT_FALSE(nan == nan);
}

TEST(SavedSignTest, DisplayTitleFallsBackToTheOverlayLabel) {
  SavedSign sign;
  sign.message = QStringLiteral("  \n Hello \n ");
  EXPECT_EQ(sign.displayTitle(), "Hello");
  // White space alone counts as no message, because the title is trimmed before it is tested.
  sign.message = QStringLiteral(" \n ");
  sign.overlayKind = DynamicOverlayKind::clock;
  EXPECT_EQ(sign.displayTitle(), label(DynamicOverlayKind::clock));
}

TEST(SavedSignTest, SummaryNamesOnlyWhatDiffersFromAPlainSign) {
  SavedSign plain;
  // The playback mode is named even for a plain sign, so the summary is not empty.
  EXPECT_EQ(plain.summary(), label(PlaybackMode::scrolling));

  SavedSign busy;
  busy.playbackMode = PlaybackMode::still;
  busy.colorMode = ColorMode::named(ColorMode::Kind::red);
  busy.textEffect = TextEffect::blink;
  busy.overlayKind = DynamicOverlayKind::stopwatch;
  busy.isMirrored = true;
  // The order is fixed: playback, colour, effect, overlay, mirroring, joined by a middle dot with
  // a space on each side.
  EXPECT_EQ(busy.summary(), QStringList({label(PlaybackMode::still), "RED", label(TextEffect::blink),
                                         label(DynamicOverlayKind::stopwatch), "Mirror"})
                                .join(QStringLiteral(" \u00B7 ")));
}

TEST_F(ContentTest, MatchingComparesEveryLookFieldButNotTheDraftOrPlayingState) {
  model_->submit(QStringLiteral("Hello"));
  const SavedSign sign = SavedSign::fromBoard(*model_, *look_);
  EXPECT_TRUE(sign.matches(*model_, *look_));

  // The draft, being signed off and the LED pitch are no part of a saved sign, so changing all
  // three leaves the match intact.
  model_->assignDraft(QStringLiteral("Typing"));
  model_->signOff();
  model_->assignLEDPitch(20);
  EXPECT_TRUE(sign.matches(*model_, *look_));
  // The optional text is compared in place of the board's message. The draft is "Typing" by now,
  // and the sign still matches only when "Hello" is passed.
  EXPECT_TRUE(sign.matches(*model_, *look_, QStringLiteral("Hello")));
  EXPECT_FALSE(sign.matches(*model_, *look_, QStringLiteral("Typing")));

  struct Case {
    const char* name;
    std::function<void(SignModel&, SignLook&)> change;
  };
  // Each case changes one field, so a field left out of the comparison shows up as a sign that
  // still matches. The speed moves by the smallest step a double can make, which rules out any
  // tolerance.
  const Case cases[] = {
      {"message", [](auto& m, auto&) { m.submit(QStringLiteral("Bye")); }},
      {"material", [](auto&, auto& l) { l.setMaterialStyle(MaterialStyle::heart); }},
      {"colour",
       [](auto& m, auto&) {
         m.setColorMode(ColorMode::custom({1, 2, 3}));
       }},
      {"effect", [](auto& m, auto&) { m.setTextEffect(TextEffect::wave); }},
      {"playback", [](auto& m, auto&) { m.setPlaybackMode(PlaybackMode::still); }},
      {"axis", [](auto& m, auto&) { m.setScrollAxis(ScrollAxis::vertical); }},
      {"speed in its last bit",
       [](auto& m, auto&) { m.setScrollSpeedMultiplier(std::nextafter(m.scrollSpeedMultiplier(), 10.0)); }},
      {"text scale", [](auto& m, auto&) { m.setTextScale(1.25); }},
      {"mirroring", [](auto& m, auto&) { m.setMirrored(true); }},
      {"font", [](auto& m, auto&) { m.setFontId(QStringLiteral("device:Other")); }},
      {"overlay kind", [](auto& m, auto&) { m.setOverlayKind(DynamicOverlayKind::number); }},
      {"seconds", [](auto& m, auto&) { m.setOverlayShowsSeconds(true); }},
      {"number", [](auto& m, auto&) { m.setOverlayNumber(5); }},
      {"countdown length", [](auto& m, auto&) { m.setCountdownDuration(45); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    model_->submit(QStringLiteral("Hello"));
    // Taken before the change, so the sign keeps the look that the board is about to leave.
    const SavedSign saved = SavedSign::fromBoard(*model_, *look_);
    c.change(*model_, *look_);
    EXPECT_FALSE(saved.matches(*model_, *look_));
  }
}

}  // namespace
}  // namespace lumivane
