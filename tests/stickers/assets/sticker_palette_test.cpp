/*
 * Checks reading, writing, comparing and searching of sticker palettes, their slots and their
 * paints. The readers are strict about keys and types, and errors from a slot or paint inside a
 * palette come through under their own prefixes. The writers give one canonical text that reads
 * back to an equal value. Equality and slot lookup are tested on values built in code, without
 * JSON.
 */
#include "stickers/assets/sticker_palette.h"

#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

using Palette = StickerPalette;
using Slot = StickerPalette::Slot;
using Paint = StickerPaint;

// Names the reader for a table row, because the three fromJson functions return different types
// and cannot share one function pointer type.
enum class Reader { palette, slot, paint };

std::string outcome(Reader reader, const std::string& text) {
  switch (reader) {
    case Reader::palette:
      return readOutcome(&Palette::fromJson, text);
    case Reader::slot:
      return readOutcome(&Slot::fromJson, text);
    case Reader::paint:
      return readOutcome(&Paint::fromJson, text);
  }
  // Each enumerator returns above. This line answers for a value outside them and matches no
  // expected outcome, so such a row would fail.
  return "no reader";
}

TEST(StickerPaletteTest, StrictReaders) {
  struct Case {
    Reader reader;
    const char* text;
    const char* outcome;
  };
  // Null counts as absent: it passes for an optional label and gives a missing key for the
  // required primary. A solid paint without a colour is instead invalid, as is a string that is no
  // colour, but a number there is a wrong type. Space around a colour is trimmed; after that it
  // needs # and hex digits, and 3 or 7 of them are refused. Keys are checked before the kind, so
  // stops is named rather than gradient.
  const Case cases[] = {
      {Reader::palette, R"({"primary":"body","slots":[{"id":"body","paint":{"kind":"rainbow"}}]})", "read"},
      {Reader::palette, R"({"primary":"body","slots":[]})", "read"},
      // The key check comes before any field, so an unknown key wins over missing ones.
      {Reader::palette, R"({"colour":"#ff0000"})", "unsupported palette.colour"},
      {Reader::palette, R"({"primary":"body","slots":[],"colour":null})", "unsupported palette.colour"},
      {Reader::palette, R"({"slots":[]})", "missing key"},
      {Reader::palette, R"({"primary":null,"slots":[]})", "missing key"},
      {Reader::palette, R"({"primary":"body"})", "missing key"},
      {Reader::palette, R"({"primary":1,"slots":[]})", "wrong type"},
      {Reader::palette, R"({"primary":"body","slots":{}})", "wrong type"},
      {Reader::palette, R"({"primary":"body","slots":["body"]})", "wrong type"},
      // Nested readers report their own prefixes.
      {Reader::palette, R"({"primary":"a","slots":[{"id":"a","name":"A","paint":{"kind":"rainbow"}}]})",
       "unsupported palette.slot.name"},
      {Reader::palette, R"({"primary":"a","slots":[{"id":"a","paint":{"kind":"gradient"}}]})",
       "unsupported paint.gradient"},
      {Reader::palette, "[]", "wrong type"},

      {Reader::slot, R"({"id":"a","paint":{"kind":"rainbow"}})", "read"},
      {Reader::slot, R"({"id":"a","tintable":null,"paint":{"kind":"rainbow"},"label":null})", "read"},
      {Reader::slot, R"({"id":"a","name":"A","paint":{"kind":"rainbow"}})", "unsupported palette.slot.name"},
      {Reader::slot, R"({"paint":{"kind":"rainbow"}})", "missing key"},
      {Reader::slot, R"({"id":"a"})", "missing key"},
      {Reader::slot, R"({"id":"a","tintable":"yes","paint":{"kind":"rainbow"}})", "wrong type"},
      {Reader::slot, R"({"id":"a","tintable":1,"paint":{"kind":"rainbow"}})", "wrong type"},
      {Reader::slot, R"({"id":"a","paint":{"kind":"rainbow"},"label":5})", "wrong type"},
      {Reader::slot, R"({"id":"a","paint":"rainbow"})", "wrong type"},

      {Reader::paint, R"({"kind":"solid","color":"#ff8000"})", "read"},
      {Reader::paint, R"({"kind":"solid","color":" #FF8000\n"})", "read"},
      {Reader::paint, R"({"kind":"rainbow","color":"#ff8000"})", "read"},
      {Reader::paint, R"({"kind":"rainbow","color":5})", "read"},  // ignored, whatever it holds
      {Reader::paint, R"({"kind":"solid"})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":null})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":"ff8000"})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":"#fff"})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":"#ff80000"})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":"#gg8000"})", "invalid paint.solid.color"},
      {Reader::paint, R"({"kind":"solid","color":16744448})", "wrong type"},
      {Reader::paint, R"({"kind":"gradient"})", "unsupported paint.gradient"},
      {Reader::paint, R"({"kind":"Solid","color":"#ff8000"})", "unsupported paint.Solid"},
      {Reader::paint, R"({"kind":"gradient","stops":[]})", "unsupported paint.stops"},
      {Reader::paint, R"({"color":"#ff8000"})", "missing key"},
      {Reader::paint, R"({"kind":1})", "wrong type"},
  };
  for (const auto& c : cases) EXPECT_EQ(outcome(c.reader, c.text), c.outcome) << c.text;
}

TEST(StickerPaletteTest, WritersGiveTheCanonicalText) {
  struct Case {
    const char* read;
    const char* written;
  };
  // Full alpha is dropped on writing, so #FF8000FF becomes #ff8000, while an alpha of 80 keeps the
  // colour at eight digits.
  const Case cases[] = {
      // Already canonical: written back unchanged.
      {R"({"primary":"body","slots":[{"id":"body","tintable":true,"paint":{"kind":"solid","color":"#ff8000"},)"
       R"("label":"Body"},{"id":"glow","paint":{"kind":"rainbow"}}]})",
       R"({"primary":"body","slots":[{"id":"body","tintable":true,"paint":{"kind":"solid","color":"#ff8000"},)"
       R"("label":"Body"},{"id":"glow","paint":{"kind":"rainbow"}}]})"},
      // Keys in order, defaults and ignored keys left out, colours in lower case, opaque in six digits.
      {R"({"slots":[{"label":"Eye","paint":{"color":"#FF8000FF","kind":"solid"},"tintable":false,"id":"eye"},)"
       R"({"paint":{"kind":"rainbow","color":"#123456"},"id":"rim","label":null}],"primary":"eye"})",
       R"({"primary":"eye","slots":[{"id":"eye","paint":{"kind":"solid","color":"#ff8000"},"label":"Eye"},)"
       R"({"id":"rim","paint":{"kind":"rainbow"}}]})"},
      {R"({"primary":"x","slots":[{"id":"x","paint":{"kind":"solid","color":"#0A0B0C80"}}]})",
       R"({"primary":"x","slots":[{"id":"x","paint":{"kind":"solid","color":"#0a0b0c80"}}]})"},
  };
  for (const auto& c : cases) {
    const Palette palette = Palette::fromJson(Json::parse(c.read));
    // Comparing the dumped text pins the order of the keys as well as their values.
    EXPECT_EQ(palette.toJson().dump(), c.written);
    EXPECT_EQ(Palette::fromJson(palette.toJson()), palette) << c.written;
  }
}

TEST(StickerPaletteTest, ValuesReadAsWritten) {
  const Palette palette = Palette::fromJson(Json::parse(
      R"({"primary":"rim","slots":[{"id":"body","tintable":true,"paint":{"kind":"solid","color":"#ff800080"}},)"
      R"({"id":"rim","paint":{"kind":"rainbow"},"label":"Rim"}]})"));
  // Channels are hex pairs divided by 255: ff gives 1 and 80 gives 128 / 255, with alpha taken
  // from the fourth pair. An absent tintable reads as false. The primary stays a slot id, here
  // that of the second slot, not a position.
  const Palette expected{{Slot{"body", true, Paint::solid({1, 128.0 / 255, 0, 128.0 / 255}), std::nullopt},
                          Slot{"rim", false, Paint::rainbow(), "Rim"}},
                         "rim"};
  EXPECT_EQ(palette, expected);
}

TEST(StickerPaletteTest, PaintEquality) {
  // The colour of a rainbow does not count, which agrees with the reader ignoring it and the
  // writer leaving it out. For solid paints even a different alpha makes them unequal.
  EXPECT_EQ(Paint::rainbow(), (Paint{Paint::Kind::rainbow, {0.3, 0.2, 0.1, 1}}));
  EXPECT_EQ(Paint::solid({1, 0, 0, 1}), Paint::solid({1, 0, 0, 1}));
  EXPECT_NE(Paint::solid({1, 0, 0, 1}), Paint::solid({1, 0, 0, 0.5}));
  EXPECT_NE(Paint::solid({0, 0, 0, 1}), Paint::rainbow());
}

TEST(StickerPaletteTest, SlotLookupFindsTheFirstOfAnId) {
  // A repeated id is refused by validate(), but lookup has to cope with it on a palette that was
  // not validated. The labels 1 and 2 tell which b was found.
  const Palette palette{{Slot{"a", false, Paint::rainbow(), std::nullopt}, Slot{"b", false, Paint::rainbow(), "1"},
                         Slot{"b", true, Paint::rainbow(), "2"}},
                        "a"};
  ASSERT_NE(palette.slot("b"), nullptr);
  EXPECT_EQ(palette.slot("b")->label, "1");
  // The result points into slotList and is not a copy, so it must not be used once that list
  // changes or goes away.
  EXPECT_EQ(palette.slot("a"), &palette.slotList[0]);
  EXPECT_EQ(palette.slot("B"), nullptr);
  EXPECT_EQ(palette.slot(""), nullptr);
}

}  // namespace
}  // namespace lumivane
