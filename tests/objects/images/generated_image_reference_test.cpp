/*
 * Checks the stored description of a generated image: how it is read from JSON, written back,
 * compared, and fitted into a field. Reading is run over a table that pairs JSON text with the
 * expected value or with failure. Writing is compared as exact text, so key order and number
 * format count too. A last test covers equality of the asset, which joins such a reference with
 * its pixel bytes.
 */
#include "objects/images/generated_image_reference.h"

#include "model/json/decoding_error.h"
#include "objects/images/generated_image_asset.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace lumivane {
namespace {

using Reference = GeneratedImageReference;
using Sampling = ImageLEDSampling;

// A stated aspect ratio stands even where it disagrees with the size, as 2.5 does for 300 by 150.
// Bad sizes are kept as read and raised to 1 just for the default ratio: 30 by -4 gives 30 / 1 =
// 30.
TEST(LEDGeneratedImageReferenceTest, ReadsTheStoredForm) {
  struct Case {
    std::string_view json;
    std::optional<Reference> expected;  // none: reading fails
  };
  // Numbers are judged by value, so 2e1 reads as 20 while 1.5 fails as a pixel count. A null grid
  // counts as absent, but a grid that is present has to be an object with whole columns and rows.
  const Case cases[] = {
      {R"({"assetID":"a","pixelWidth":300,"pixelHeight":150,"aspectRatio":2.5,"sampling":"nearest"})",
       Reference{"a", 300, 150, 2.5, Sampling::nearest, std::nullopt}},
      // A missing aspect ratio follows from the size, each side at least 1.
      {R"({"assetID":"a","pixelWidth":300,"pixelHeight":0})", Reference{"a", 300, 0, 300, Sampling::areaAverage, {}}},
      {R"({"assetID":"a","pixelWidth":0,"pixelHeight":0})", Reference{"a", 0, 0, 1, Sampling::areaAverage, {}}},
      {R"({"assetID":"a","pixelWidth":30,"pixelHeight":-4})", Reference{"a", 30, -4, 30, Sampling::areaAverage, {}}},
      // Sampling never fails: only "nearest" is nearest.
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"sampling":"areaAverage"})",
       Reference{"a", 1, 1, 1, Sampling::areaAverage, {}}},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"sampling":"Nearest"})",
       Reference{"a", 1, 1, 1, Sampling::areaAverage, {}}},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"sampling":7})",
       Reference{"a", 1, 1, 1, Sampling::areaAverage, {}}},
      // Whole-number doubles read as integers; other keys are ignored.
      {R"({"assetID":"","pixelWidth":4.0,"pixelHeight":2e1,"extra":[1]})",
       Reference{"", 4, 20, 0.2, Sampling::areaAverage, {}}},
      {R"({"assetID":"a","pixelWidth":8,"pixelHeight":8,"pixelGrid":{"columns":16,"rows":4}})",
       Reference{"a", 8, 8, 1, Sampling::areaAverage, Reference::PixelGrid{16, 4}}},
      {R"({"assetID":"a","pixelWidth":8,"pixelHeight":8,"pixelGrid":null})",
       Reference{"a", 8, 8, 1, Sampling::areaAverage, {}}},
      // Failures.
      {R"({"pixelWidth":1,"pixelHeight":1})", std::nullopt},
      {R"({"assetID":"a","pixelHeight":1})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1})", std::nullopt},
      {R"({"assetID":5,"pixelWidth":1,"pixelHeight":1})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1.5,"pixelHeight":1})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":"1","pixelHeight":1})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"aspectRatio":"wide"})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"pixelGrid":{"columns":2}})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"pixelGrid":{"columns":2,"rows":0.5}})", std::nullopt},
      {R"({"assetID":"a","pixelWidth":1,"pixelHeight":1,"pixelGrid":[2,2]})", std::nullopt},
      {R"(["a",1,1])", std::nullopt},
  };
  for (const Case& c : cases) {
    const Json json = Json::parse(c.json);
    if (c.expected) {
      EXPECT_EQ(Reference::fromJson(json), *c.expected) << c.json;
    } else {
      EXPECT_THROW(Reference::fromJson(json), DecodingError) << c.json;
    }
  }
}

// Both the width and the asset id are missing, so the reported key reveals which is read first.
// Reordering the reads would change the error.
TEST(LEDGeneratedImageReferenceTest, TheFirstFailureInReadingOrderIsReported) {
  // The width is read before the asset id, so its absence is the error.
  try {
    Reference::fromJson(Json::parse(R"({"pixelHeight":1})"));
    FAIL() << "read without width and asset id";
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::keyNotFound);
    EXPECT_NE(std::string_view(error.what()).find("pixelWidth"), std::string_view::npos) << error.what();
  }
}

// The ratio is written with enough digits to read back as the same double, which the equality
// check after it needs.
TEST(LEDGeneratedImageReferenceTest, WritesKeysInOrderAndReadsBack) {
  const Reference withGrid{"img-1", 640, 480, 4.0 / 3.0, Sampling::nearest, Reference::PixelGrid{32, 24}};
  const Json written = withGrid.toJson();
  EXPECT_EQ(written.dump(), R"({"assetID":"img-1","pixelWidth":640,"pixelHeight":480,"aspectRatio":1.3333333333333333,)"
                            R"("sampling":"nearest","pixelGrid":{"columns":32,"rows":24}})");
  EXPECT_EQ(Reference::fromJson(written), withGrid);

  // The ratio 0.5 differs from the default for this size, 3 / 1 = 3, so reading it back shows that
  // the stored value was used. Without a grid, its key is left out.
  const Reference plain{"img-2", 3, 0, 0.5, Sampling::areaAverage, std::nullopt};
  EXPECT_EQ(plain.toJson().dump(),
            R"({"assetID":"img-2","pixelWidth":3,"pixelHeight":0,"aspectRatio":0.5,"sampling":"areaAverage"})");
  EXPECT_EQ(Reference::fromJson(plain.toJson()), plain);

  // null would read back as the default ratio.
  Reference infinite = plain;
  // JSON has no infinity, so writing has to fail; otherwise this ratio would silently return as 3.
  infinite.aspectRatio = std::numeric_limits<double>::infinity();
  EXPECT_THROW(infinite.toJson(), std::invalid_argument);
}

// Each copy differs from the base in a single field, so leaving any of them out of the comparison
// makes one check fail. The grid appears twice, once with other rows and once absent.
TEST(LEDGeneratedImageReferenceTest, EqualityWeighsEveryField) {
  const Reference base{"a", 2, 3, 0.5, Sampling::areaAverage, Reference::PixelGrid{4, 5}};
  Reference changed[] = {base, base, base, base, base, base, base};
  changed[0].assetID = "b";
  changed[1].pixelWidth = 3;
  changed[2].pixelHeight = 4;
  changed[3].aspectRatio = 0.6;
  changed[4].sampling = Sampling::nearest;
  changed[5].pixelGrid->rows = 6;
  changed[6].pixelGrid.reset();
  EXPECT_EQ(base, Reference(base));
  for (const Reference& other : changed) EXPECT_NE(base, other);
}

// The image is scaled to the largest size that keeps its proportions within half the field, then
// multiplied by the scale. For 100 by 50 in 400 by 300, the half field is 200 by 150 and the
// factor is min(2, 3) = 2, giving 200 by 100.
TEST(LEDGeneratedImageReferenceTest, FittedSizeFitsIntoHalfTheField) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::int64_t width, height;
    QSizeF field;
    double scale;
    double expectedWidth, expectedHeight;
  };
  // Sides never come out below 1: a 1 by 1 field would give 0.5 and is raised to 1. A NaN in the
  // field or scale ends at 1 by 1 as well. For -5 by 2 the size counts as 1 by 2, and a half field
  // of 4 by 4 doubles it to 2 by 4.
  const Case cases[] = {
      {100, 50, QSizeF(400, 300), 1, 200, 100},
      {100, 50, QSizeF(400, 300), 0.5, 100, 50},
      {50, 100, QSizeF(400, 300), 1, 75, 150},
      {10, 10, QSizeF(1, 1), 1, 1, 1},
      {0, 0, QSizeF(8, 8), 1, 4, 4},   // a size of 0 counts as 1
      {-5, 2, QSizeF(8, 8), 1, 2, 4},  // so does a negative one
      {10, 10, QSizeF(kNaN, 40), 1, 1, 1},
      {10, 10, QSizeF(40, 40), kNaN, 1, 1},
      {10, 10, QSizeF(40, 40), 0, 1, 1},
  };
  for (const Case& c : cases) {
    // The ratio of 99 matches none of these sizes, so the expected results hold only if fitting
    // goes by the pixel size and ignores the stored ratio.
    Reference reference{"a", c.width, c.height, 99, Sampling::areaAverage, std::nullopt};
    const QSizeF size = reference.fittedSize(c.field, c.scale);
    EXPECT_DOUBLE_EQ(size.width(), c.expectedWidth) << c.width << "x" << c.height << " in " << c.field.width();
    EXPECT_DOUBLE_EQ(size.height(), c.expectedHeight) << c.width << "x" << c.height << " in " << c.field.width();
  }
}

TEST(LEDGeneratedImageAssetTest, EqualityComparesPixelsByteByByte) {
  // One pixel of four bytes, with the length given explicitly so that the string's terminator is
  // not counted.
  const GeneratedImageAsset asset{Reference{"a", 1, 1, 1, Sampling::areaAverage, std::nullopt},
                                  QByteArray("\x01\x02\x03\xff", 4), 4, 1, 1};
  GeneratedImageAsset otherPixels = asset;
  // The copied byte array shares its data until this write detaches it, so the original asset
  // keeps its bytes.
  otherPixels.pixels[2] = '\x04';
  GeneratedImageAsset otherRow = asset;
  // The bytes stay the same, yet a different row length still makes the assets unequal.
  otherRow.bytesPerRow = 8;
  GeneratedImageAsset otherReference = asset;
  otherReference.reference.sampling = Sampling::nearest;
  EXPECT_EQ(asset, GeneratedImageAsset(asset));
  EXPECT_NE(asset, otherPixels);
  EXPECT_NE(asset, otherRow);
  EXPECT_NE(asset, otherReference);
}

}  // namespace
}  // namespace lumivane
