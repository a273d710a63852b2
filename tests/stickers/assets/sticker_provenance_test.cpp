/*
 * Checks reading and writing of the record of where a sticker came from. The reader requires
 * format, takes the other fields as optional and refuses keys it does not know. The writer emits
 * the present fields in a fixed order, and its text must read back to an equal record.
 */
#include "stickers/assets/sticker_provenance.h"

#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

using Provenance = StickerProvenance;

TEST(StickerProvenanceTest, StrictReading) {
  struct Case {
    const char* text;
    const char* outcome;
  };
  // The first unknown key in the text is reported, so url is named before extra. A null format
  // counts as missing.
  const Case cases[] = {
      {R"({"format":"svg"})", "read"},
      {R"({"format":"svg","author":null,"license":null})", "read"},
      {R"({"format":"svg","url":"https://example.org"})", "unsupported provenance.url"},
      {R"({"url":"https://example.org","format":"svg","extra":1})", "unsupported provenance.url"},
      {R"({"author":"A"})", "missing key"},
      {R"({"format":null})", "missing key"},
      {R"({"format":"svg","author":5})", "wrong type"},
      {R"({"format":["svg"]})", "wrong type"},
      {R"("svg")", "wrong type"},
  };
  for (const auto& c : cases) EXPECT_EQ(readOutcome(&Provenance::fromJson, c.text), c.outcome) << c.text;
}

TEST(StickerProvenanceTest, WritingGivesTheCanonicalText) {
  struct Case {
    const char* read;
    const char* written;
  };
  // An empty license is a value and is written, while a null sourceName is absent and left out.
  const Case cases[] = {
      {R"({"format":"svg"})", R"({"format":"svg"})"},
      {R"({"importedAt":"2024-05-01T12:34:56Z","license":"CC0","author":"A","sourceURL":"https://example.org/s.svg",)"
       R"("sourceName":"s.svg","format":"svg"})",
       R"({"format":"svg","sourceName":"s.svg","sourceURL":"https://example.org/s.svg","author":"A","license":"CC0",)"
       R"("importedAt":"2024-05-01T12:34:56Z"})"},
      {R"({"format":"lottie","license":"","sourceName":null})", R"({"format":"lottie","license":""})"},
  };
  for (const auto& c : cases) {
    const Provenance provenance = Provenance::fromJson(Json::parse(c.read));
    EXPECT_EQ(provenance.toJson().dump(), c.written);
    EXPECT_EQ(Provenance::fromJson(provenance.toJson()), provenance) << c.written;
  }
  // Checking the fields themselves catches two of them swapped in both reader and writer, which
  // the round trip would not notice.
  EXPECT_EQ(Provenance::fromJson(Json::parse(cases[1].read)),
            (Provenance{"svg", "s.svg", "https://example.org/s.svg", "A", "CC0", "2024-05-01T12:34:56Z"}));
}

}  // namespace
}  // namespace lumivane
