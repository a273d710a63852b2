/*
 * Checks how a pack finds the bytes of an asset and how pack errors are logged. The logging tests
 * swap in a Qt message handler that collects matching lines in the fixture, so they can compare
 * the exact text. Repeated failures are held back by a separate deduper that the caller must ask
 * before logging.
 */
#include "effects/packs/pack.h"
#include "effects/packs/pack_error_log.h"
#include "objects/object_render_error.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LEDPackContentsTest, FindsAssetBytesThroughTheFirstAssetOfAnId) {
  PackContents contents;
  contents.pack.manifest.assets = {{"img", "a.png", "image/png", 4, 4},
                                   {"img", "b.png", "image/png", 4, 4},
                                   {"lost", "missing.png", "image/png", 1, 1}};
  contents.files = {{"b.png", QByteArray("second")}};
  // The first "img" points at a path without a file; the second is not consulted.
  EXPECT_EQ(contents.assetData("img"), std::nullopt);
  // Giving the first "img" its file changes the answer from nothing to "first", which shows that
  // the lookup settles on the asset before it looks for the file.
  contents.files["a.png"] = QByteArray("first");
  EXPECT_EQ(contents.assetData("img"), QByteArray("first"));
  EXPECT_EQ(contents.assetData("lost"), std::nullopt);
  EXPECT_EQ(contents.assetData("unknown"), std::nullopt);
}

TEST(LEDPackErrorDeduperTest, LetsEachKeyThroughOnce) {
  PackErrorDeduper deduper;
  EXPECT_TRUE(deduper.shouldLog("a"));
  EXPECT_FALSE(deduper.shouldLog("a"));
  EXPECT_TRUE(deduper.shouldLog("b"));
}

// Qt takes the message handler as a plain function pointer, which cannot carry a fixture with it,
// so the target list is reached through this global.
QStringList* capturedLines = nullptr;

// Filters by level and category so that unrelated Qt messages do not upset the line counts.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtCriticalMsg && context.category == QLatin1String("lumivane.LEDPack")) capturedLines->append(message);
}

class PackErrorLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list must be in place before the handler is installed, since the handler writes through
    // the pointer without checking it. TearDown goes the other way round for the same reason.
    capturedLines = &lines;
    previous = qInstallMessageHandler(captureMessage);
  }
  void TearDown() override {
    qInstallMessageHandler(previous);
    capturedLines = nullptr;
  }

  QStringList lines;
  QtMessageHandler previous = nullptr;
};

TEST_F(PackErrorLogTest, WritesTheLineWithDashesForAbsentFields) {
  const ObjectRenderError error = ObjectRenderError::missingRecipeSource();
  // Of these 64 characters the log line keeps the first 12.
  const std::string sha(64, 'a');
  logLEDPackError("adapter.source", error, std::string("pack.one"), std::nullopt, sha, std::string("unknown region=r"));
  // An empty string is not treated alike everywhere: an empty pack is written as empty, while an
  // empty sha becomes a dash just like an absent one.
  logLEDPackError("adapter.source", error, std::string(""), std::string("i1"), std::string(""), std::nullopt);

  const QString prefix = QStringLiteral("adapter.source error=lumivane::ObjectRenderError: ") + error.description();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], prefix + " pack=pack.one instance=- sha=aaaaaaaaaaaa detail=unknown region=r");
  EXPECT_EQ(lines[1], prefix + " pack= instance=i1 sha=- detail=-");
}

TEST_F(PackErrorLogTest, TheCallersPatternLogsARepeatedFailureOnce) {
  PackErrorDeduper deduper;
  const ObjectRenderError error = ObjectRenderError::invalidCanvas();
  for (int i = 0; i < 2; ++i) {
    // The logger itself does not suppress repeats, as the caller has to ask first. The second
    // round gets false for the same key, leaving one line.
    if (deduper.shouldLog("adapter.source|lumivane::ObjectRenderError|invalidCanvas|invalidCanvas")) {
      logLEDPackError("adapter.source", error, std::string("p"), std::nullopt, std::nullopt,
                      std::string("invalidCanvas"));
    }
  }
  EXPECT_EQ(lines.size(), 1);
}

}  // namespace
}  // namespace lumivane
