/*
 * Builds errors through their named factories and checks what each one exposes. The description
 * comes from a pair of texts that cover several kinds each, while kind, missing source ID and
 * detail stay readable in code and take part in equality. Code that compares errors can therefore
 * tell apart two failures that read the same to the user.
 */
#include "objects/led_object_render_error.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = LEDObjectRenderError::Kind;

const QString kPrepareText = "Couldn't prepare the LED objects. Check the canvas and image assets.";
const QString kRenderText = "Couldn't render the LED objects. Your board is still saved.";

TEST(LEDObjectRenderErrorTest, EachKindShowsOneOfTwoTexts) {
  const struct {
    LEDObjectRenderError error;
    QString text;
  } cases[] = {
      {LEDObjectRenderError::missingSource(QUuid::createUuid()), kPrepareText},
      {LEDObjectRenderError::invalidCanvas(), kPrepareText},
      {LEDObjectRenderError::missingRecipeSource(), kPrepareText},
      {LEDObjectRenderError::invalidSource(), kPrepareText},
      {LEDObjectRenderError::unavailableGPU(), kRenderText},
      {LEDObjectRenderError::cannotAllocateTexture(), kRenderText},
      {LEDObjectRenderError::cannotEncode(), kRenderText},
  };
  // Several rows share a description, so what() is streamed to show which error failed.
  for (const auto& c : cases) EXPECT_EQ(c.error.description(), c.text) << c.error.what();
}

TEST(LEDObjectRenderErrorTest, EqualityWeighsKindAndMissingSourceID) {
  const QUuid a = QUuid::createUuid();
  const QUuid b = QUuid::createUuid();
  EXPECT_EQ(LEDObjectRenderError::missingSource(a), LEDObjectRenderError::missingSource(a));
  EXPECT_NE(LEDObjectRenderError::missingSource(a), LEDObjectRenderError::missingSource(b));
  // The two errors are unequal because of their IDs, yet the description is the same: it doesn't
  // carry the ID.
  EXPECT_EQ(LEDObjectRenderError::missingSource(a).description(), LEDObjectRenderError::missingSource(b).description());
  EXPECT_NE(LEDObjectRenderError::invalidCanvas(), LEDObjectRenderError::invalidSource());
  EXPECT_NE(LEDObjectRenderError::unavailableGPU(), LEDObjectRenderError::cannotEncode());
  EXPECT_EQ(LEDObjectRenderError::invalidSource().kind(), Kind::invalidSource);
}

TEST(LEDObjectRenderErrorTest, DetailNamesTheFailureForLogsOnly) {
  const auto plain = LEDObjectRenderError::missingRecipeSource();
  const auto detailed = LEDObjectRenderError::missingRecipeSource("unknown region=r primitive=p");
  EXPECT_EQ(detailed.description(), plain.description());
  // Detail counts in equality, so an error with a detail doesn't equal the bare one of its kind.
  EXPECT_NE(detailed, plain);
  // The detail is looked for inside what(), which may hold other text around it.
  EXPECT_NE(std::string(detailed.what()).find("unknown region=r primitive=p"), std::string::npos);
  EXPECT_EQ(LEDObjectRenderError::invalidCanvas().withDetail("invalidCanvas").detail(), "invalidCanvas");
  EXPECT_EQ(std::string(detailed.kindName()), "missingRecipeSource");
}

}  // namespace
}  // namespace lumivane
