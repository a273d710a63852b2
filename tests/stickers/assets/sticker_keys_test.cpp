#include "stickers/assets/sticker_keys.h"

#include "stickers/sticker_read_outcome.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

std::string ruleOutcome(const std::string& text) {
  return readOutcome([](const Json& json) { rejectUnknownStickerKeys(json, {"id", "kind"}, "layer"); }, text);
}

TEST(StickerKeysTest, TheFirstUnknownKeyInDocumentOrderIsReported) {
  struct Case {
    const char* text;
    const char* outcome;
  };
  const Case cases[] = {
      // Required keys are the readers' business, not the rule's.
      {R"({})", "read"},
      {R"({"kind":"vector","id":"a"})", "read"},
      {R"({"id":null})", "read"},
      {R"({"id":"a","skew":1})", "unsupported layer.skew"},
      // Reported as written, not alphabetically.
      {R"({"zeta":1,"alpha":2})", "unsupported layer.zeta"},
      {R"({"alpha":2,"zeta":1})", "unsupported layer.alpha"},
      // A null value still names its key.
      {R"({"id":"a","skew":null})", "unsupported layer.skew"},
      // Keys match exactly.
      {R"({"ID":"a"})", "unsupported layer.ID"},
      {R"({"":1})", "unsupported layer."},
      {R"(["id"])", "wrong type"},
      {R"("id")", "wrong type"},
  };
  for (const auto& c : cases) EXPECT_EQ(ruleOutcome(c.text), c.outcome) << c.text;
}

}  // namespace
}  // namespace lumivane
