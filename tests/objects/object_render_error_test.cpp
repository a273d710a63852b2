/*
 * Pins how a render error separates what the user reads from what the logs get. The factories fix
 * a kind, description() maps that kind to one of two sentences, and the source id and detail stay
 * out of the sentence but still count in equality.
 */
#include "objects/object_render_error.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using Kind = ObjectRenderError::Kind;

// Covers failures in the input, such as a bad canvas or source; the sentence below it covers the
// device, textures and encoding.
const QString kPrepareText = "Couldn't prepare the LED objects. Check the canvas and image assets.";
const QString kRenderText = "Couldn't render the LED objects. Your board is still saved.";

TEST(LEDObjectRenderErrorTest, EachKindShowsOneOfTwoTexts) {
  const struct {
    ObjectRenderError error;
    QString text;
  } cases[] = {
      {ObjectRenderError::missingSource(QUuid::createUuid()), kPrepareText},
      {ObjectRenderError::invalidCanvas(), kPrepareText},
      {ObjectRenderError::missingRecipeSource(), kPrepareText},
      {ObjectRenderError::invalidSource(), kPrepareText},
      {ObjectRenderError::unavailableGPU(), kRenderText},
      {ObjectRenderError::cannotAllocateTexture(), kRenderText},
      {ObjectRenderError::cannotEncode(), kRenderText},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error.description(), c.text) << c.error.what();
}

TEST(LEDObjectRenderErrorTest, EqualityWeighsKindAndMissingSourceID) {
  const QUuid a = QUuid::createUuid();
  const QUuid b = QUuid::createUuid();
  EXPECT_EQ(ObjectRenderError::missingSource(a), ObjectRenderError::missingSource(a));
  EXPECT_NE(ObjectRenderError::missingSource(a), ObjectRenderError::missingSource(b));
  // The id tells two errors apart without reaching the user's text.
  EXPECT_EQ(ObjectRenderError::missingSource(a).description(), ObjectRenderError::missingSource(b).description());
  EXPECT_NE(ObjectRenderError::invalidCanvas(), ObjectRenderError::invalidSource());
  EXPECT_NE(ObjectRenderError::unavailableGPU(), ObjectRenderError::cannotEncode());
  EXPECT_EQ(ObjectRenderError::invalidSource().kind(), Kind::invalidSource);
}

TEST(LEDObjectRenderErrorTest, DetailNamesTheFailureForLogsOnly) {
  const auto plain = ObjectRenderError::missingRecipeSource();
  const auto detailed = ObjectRenderError::missingRecipeSource("unknown region=r primitive=p");
  EXPECT_EQ(detailed.description(), plain.description());
  // Detail counts in equality, so a test that expects an error which may carry detail has to
  // compare kind() instead of the whole value.
  EXPECT_NE(detailed, plain);
  // Searches for the detail instead of comparing the whole string, which leaves the rest of what()
  // free to change.
  EXPECT_NE(std::string(detailed.what()).find("unknown region=r primitive=p"), std::string::npos);
  EXPECT_EQ(ObjectRenderError::invalidCanvas().withDetail("invalidCanvas").detail(), "invalidCanvas");
  EXPECT_EQ(std::string(detailed.kindName()), "missingRecipeSource");
}

}  // namespace
}  // namespace lumivane
