/*
 * Exercises the QR board over a settings store on disk: what it writes and restores, when it
 * announces changes, how long it keeps its matrix and image, and which status it gives for a link
 * on a grid. The fixture makes a store first and a board on it second. The table tests repeat both
 * steps for every case, because the setters write through and an old store would carry values
 * over. Expected codes come from QRBoard::makeMatrix, called on the trimmed text, so these tests
 * compare the board with that function and not with fixed patterns.
 */
#include "content/qr_board.h"

#include "platform/defaults.h"
#include "qr_test_support.h"
#include "support/temp_dir.h"

#include <QSignalSpy>

namespace lumivane {
namespace {

using testing::grid;
using Status = QRBoard::Status;
using Placement = QRBoard::Placement;

// A QR board over a settings file of its own.
class QRBoardTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    freshDefaults();
  }
  // Drops the board before replacing the store it was built on, so no board outlives its store.
  // The counter gives each store a new file name, defaults-1.json and then defaults-2.json, so
  // nothing saved by an earlier case can be read back. After this call board_ is null until
  // makeBoard runs.
  void freshDefaults() {
    board_.reset();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults-%1.json").arg(++defaultsCount_)));
  }
  // Builds the board from whatever the store holds at this moment, so a test that wants a stored
  // value restored must set it first. The reference is good until the next call of makeBoard or
  // freshDefaults.
  QRBoard& makeBoard() {
    board_ = std::make_unique<QRBoard>(*defaults_);
    return *board_;
  }

  int defaultsCount_ = 0;
  // Declared before board_ so that it is destroyed after it, as members go in reverse order.
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<QRBoard> board_;
};

TEST_F(QRBoardTest, StartsHiddenAsACornerImageAndWritesNothing) {
  const QRBoard& board = makeBoard();
  EXPECT_FALSE(board.isShowing());
  EXPECT_EQ(board.content(), QString());
  EXPECT_FALSE(board.asLED());
  EXPECT_EQ(board.placement(), Placement::corner);
  EXPECT_FALSE(board.matrix());
  EXPECT_TRUE(board.signImage().isNull());
  // "macQRCodeEnabled" is registered, never written, by construction.
  EXPECT_EQ(defaults_->boolean(QRBoard::kEnabledKey), false);
  // Reading a value cannot tell a registered default from a stored one, since both give false, so
  // the store is asked directly whether it holds the key.
  for (const char* key : {QRBoard::kEnabledKey, QRBoard::kContentKey, QRBoard::kAsLEDKey, QRBoard::kPlacementKey}) {
    EXPECT_FALSE(defaults_->containsStoredValue(QString::fromLatin1(key))) << key;
  }
}

TEST_F(QRBoardTest, EveryPropertyIsWrittenThroughAndRestored) {
  QRBoard& board = makeBoard();
  board.setContent(QStringLiteral("  https://example.com/ "));
  board.setIsShowing(true);
  board.setAsLED(true);
  board.setPlacement(Placement::full);
  EXPECT_EQ(defaults_->string(QRBoard::kContentKey), QStringLiteral("  https://example.com/ "));  // as typed
  EXPECT_EQ(defaults_->boolean(QRBoard::kEnabledKey), true);
  EXPECT_EQ(defaults_->boolean(QRBoard::kAsLEDKey), true);
  EXPECT_EQ(defaults_->string(QRBoard::kPlacementKey), QStringLiteral("full"));
  // Puts the values into the file. The second store below is built from the path alone and sees
  // only what was flushed.
  ASSERT_TRUE(defaults_->flush());

  Defaults reread(defaults_->filePath());
  const QRBoard restored(reread);
  EXPECT_TRUE(restored.isShowing());
  EXPECT_EQ(restored.content(), QStringLiteral("  https://example.com/ "));
  EXPECT_TRUE(restored.asLED());
  EXPECT_EQ(restored.placement(), Placement::full);
  // Content keeps its spaces while the code is made from the trimmed text, so the restored matrix
  // is that of the bare link.
  EXPECT_EQ(restored.matrix(), QRBoard::makeMatrix(QStringLiteral("https://example.com/")));

  // Going back to the starting values must overwrite the stored ones. A setter that skipped them
  // would leave "full" and true behind.
  board.setPlacement(Placement::corner);
  board.setIsShowing(false);
  EXPECT_EQ(defaults_->string(QRBoard::kPlacementKey), QStringLiteral("corner"));
  EXPECT_EQ(defaults_->boolean(QRBoard::kEnabledKey), false);
}

TEST_F(QRBoardTest, StoredPlacementOtherThanFullRestoresAsCorner) {
  struct Case {
    const char* name;
    // Empty means that nothing is stored at all, which is a different case from a stored empty
    // string.
    std::optional<Defaults::Value> stored;
    Placement placement;
  };
  const Case cases[] = {
      {"full", QStringLiteral("full"), Placement::full},
      {"corner", QStringLiteral("corner"), Placement::corner},
      {"upper case", QStringLiteral("FULL"), Placement::corner},
      {"padded", QStringLiteral(" full"), Placement::corner},
      {"empty", QString(), Placement::corner},
      {"a number", std::int64_t{1}, Placement::corner},
      {"absent", std::nullopt, Placement::corner},
  };
  for (const auto& c : cases) {
    freshDefaults();
    // Must come before makeBoard, which restores the placement. Only the exact text "full" counts:
    // neither other capitals nor a leading space is forgiven, and a value of another type falls
    // back to the corner as well.
    if (c.stored) defaults_->set(QRBoard::kPlacementKey, *c.stored);
    EXPECT_EQ(makeBoard().placement(), c.placement) << c.name;
  }
}

TEST_F(QRBoardTest, AnnouncesEachChangeBeforeAndAfterIt) {
  QRBoard& board = makeBoard();
  QSignalSpy after(&board, &ObservableObject::didChange);
  QStringList seenBefore;
  // Reads the content inside willChange and so records the value from before each change: setting
  // "one" records the empty text, setting "two" records "one", and the three later setters, which
  // leave the content alone, each record "two".
  QObject::connect(&board, &ObservableObject::willChange, [&] { seenBefore << board.content(); });
  board.setContent(QStringLiteral("one"));
  board.setContent(QStringLiteral("two"));
  board.setIsShowing(true);
  board.setAsLED(true);
  board.setPlacement(Placement::full);
  EXPECT_EQ(seenBefore, (QStringList{QString(), QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("two"),
                                     QStringLiteral("two")}));
  EXPECT_EQ(after.count(), 5);
}

TEST_F(QRBoardTest, MatrixAndImageAreKeptUntilTheContentIsSetAgain) {
  QRBoard& board = makeBoard();
  board.setContent(QStringLiteral(" A "));
  const QImage first = board.signImage();
  ASSERT_FALSE(first.isNull());
  // One letter fits the smallest code, so the side is 21 modules plus a quiet zone of 4 on both
  // sides: 21 + 8 = 29.
  EXPECT_EQ(first.size(), QSize(29, 29));
  EXPECT_EQ(board.signImage().cacheKey(), first.cacheKey());  // served from the cache
  // None of these three settings affects the pixels, so none of them may drop the cached image.
  board.setIsShowing(true);
  board.setAsLED(true);
  board.setPlacement(Placement::full);
  EXPECT_EQ(board.signImage().cacheKey(), first.cacheKey());

  board.setContent(QStringLiteral(" A "));  // the same text still drops the caches
  const QImage second = board.signImage();
  // The cache key identifies the image's data and not its look: a rebuilt image has a new key and
  // still compares equal pixel by pixel.
  EXPECT_NE(second.cacheKey(), first.cacheKey());
  EXPECT_EQ(second, first);

  board.setContent(QStringLiteral("B"));
  EXPECT_EQ(board.matrix(), QRBoard::makeMatrix(QStringLiteral("B")));
  EXPECT_NE(board.signImage(), first);
}

TEST_F(QRBoardTest, AnObserverOfAContentChangeSeesTheNewCode) {
  QRBoard& board = makeBoard();
  board.setContent(QStringLiteral("A"));
  // Fills both caches. With empty caches the observer below would get the new code even if the
  // board dropped them too late.
  ASSERT_TRUE(board.matrix());
  ASSERT_FALSE(board.signImage().isNull());
  std::optional<QRBoard::Matrix> seenMatrix;
  QImage seenImage;
  // Reads the code while the change is being announced. The caches must already be dropped by
  // then, or the observer would be handed the code for "A" after the content became "B".
  QObject::connect(&board, &ObservableObject::didChange, [&] {
    seenMatrix = board.matrix();
    seenImage = board.signImage();
  });

  board.setContent(QStringLiteral("B"));
  EXPECT_EQ(seenMatrix, QRBoard::makeMatrix(QStringLiteral("B")));
  EXPECT_EQ(seenImage, board.signImage());
  board.setContent(QString());
  EXPECT_FALSE(seenMatrix);
  EXPECT_TRUE(seenImage.isNull());
}

TEST_F(QRBoardTest, StatusOfALinkOnAGrid) {
  const QString tooLong = QStringLiteral("x").repeated(2332);
  const QString version2 = QStringLiteral("a").repeated(15);  // 25 modules, 33 cells with the quiet zone
  struct Case {
    const char* name;
    // The content is what the board holds, and the link is what the status is asked about. They
    // may differ.
    QString content;
    bool showing, asLED;
    QString link;
    GridLayout grid;
    Status status;
  };
  const QString a = QStringLiteral("A"), b = QStringLiteral("B");
  // The rows fix the order of the checks. A blank link is reported first, even on an empty grid,
  // then a link too long to encode. Only for LEDs does the grid matter, and there a link that does
  // not fit is too large even while it is being shown. What is left is showing or ready, decided
  // by comparing the untrimmed texts: " A\n" and "A" make the same code but do not match.
  const Case cases[] = {
      {"empty link", a, true, false, QString(), grid(29, 29), Status::linkRequired},
      {"blank link equal to the content", QStringLiteral(" \n "), true, true, QStringLiteral(" \n "), grid(0, 0),
       Status::linkRequired},
      {"too long to encode", a, false, false, tooLong, grid(200, 200), Status::linkTooLong},
      {"shown content too long", tooLong, true, true, tooLong, grid(200, 200), Status::linkTooLong},
      {"LEDs, 28 rows", a, false, true, a, grid(28, 80), Status::tooLarge},
      {"LEDs, 28 columns", a, false, true, a, grid(80, 28), Status::tooLarge},
      {"LEDs, 29 rows", a, false, true, a, grid(29, 80), Status::readyToShow},
      {"LEDs, 29 rows, showing", a, true, true, a, grid(29, 80), Status::showingCode},
      {"LEDs, shown code no longer fits", a, true, true, a, grid(28, 80), Status::tooLarge},
      {"LEDs, empty grid", a, true, true, a, grid(0, 0), Status::tooLarge},
      {"LEDs, 25 modules on 32 rows", version2, false, true, version2, grid(32, 200), Status::tooLarge},
      {"LEDs, 25 modules on 33 rows", version2, true, true, version2, grid(33, 200), Status::showingCode},
      {"LEDs, other link needs more room", a, true, true, version2, grid(30, 30), Status::tooLarge},
      {"image on a tiny grid", a, true, false, a, grid(1, 1), Status::showingCode},
      {"image on an empty grid", a, false, false, a, grid(0, 0), Status::readyToShow},
      {"showing A, asked for B", a, true, false, b, grid(29, 29), Status::readyToShow},
      {"untrimmed link equal to the content", QStringLiteral(" A\n"), true, true, QStringLiteral(" A\n"), grid(29, 29),
       Status::showingCode},
      {"trimmed link, untrimmed content", QStringLiteral(" A\n"), true, true, a, grid(29, 29), Status::readyToShow},
  };
  for (const auto& c : cases) {
    freshDefaults();
    QRBoard& board = makeBoard();
    board.setContent(c.content);
    board.setIsShowing(c.showing);
    board.setAsLED(c.asLED);
    EXPECT_EQ(board.status(c.link, c.grid), c.status) << c.name;
  }
}

TEST_F(QRBoardTest, OverlongContentShowsNoCode) {
  QRBoard& board = makeBoard();
  // 23 characters repeated 20,000 times make 460,000, far more than the largest QR code can hold.
  const QString pasted = QStringLiteral("https://example.com/?q=").repeated(20'000);
  board.setContent(pasted);
  board.setIsShowing(true);
  board.setAsLED(true);
  board.setPlacement(Placement::full);
  EXPECT_EQ(board.content(), pasted);  // kept as typed, so nothing the user wrote is lost
  EXPECT_FALSE(board.matrix());
  EXPECT_TRUE(board.signImage().isNull());
  // Showing and full placement are both set, but without a matrix there is nothing to fill the
  // screen with.
  EXPECT_FALSE(board.isShowingFullScreen());
  EXPECT_EQ(board.status(pasted, grid(1000, 1000)), Status::linkTooLong);
  EXPECT_EQ(title(board.status(pasted, grid(1000, 1000))), QStringLiteral("This link is too long to encode."));
}

TEST_F(QRBoardTest, FullScreenOnlyWhileShowingAFullCode) {
  struct Case {
    bool showing;
    QString content;
    Placement placement;
    bool fullScreen;
  };
  const QString link = QStringLiteral("https://example.com/");
  // Full screen needs three things at once: the board is showing, the placement is full and the
  // content yields a code. Each row after the first breaks exactly one of them.
  const Case cases[] = {
      {true, link, Placement::full, true},
      {true, link, Placement::corner, false},
      {false, link, Placement::full, false},
      {true, QStringLiteral("  "), Placement::full, false},
  };
  for (const auto& c : cases) {
    freshDefaults();
    QRBoard& board = makeBoard();
    board.setContent(c.content);
    board.setIsShowing(c.showing);
    board.setPlacement(c.placement);
    EXPECT_EQ(board.isShowingFullScreen(), c.fullScreen)
        << c.showing << " " << c.content.toStdString() << " " << rawValue(c.placement);
  }
}

}  // namespace
}  // namespace lumivane
