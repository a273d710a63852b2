/*
 * Runs a ShareWindow over a settings file in a temporary directory and checks its board window's
 * geometry, flags and stored state. The shared objects have to be handed over before open() can
 * make a window, which is then kept across close and reopen. Open, floating and aspect are stored
 * at once. The frame is stored later, and a close from outside is noticed later, so tests of those
 * let the event loop run. Some tests make a further ShareWindow over the same store to see what
 * the next launch would find.
 */
#include "surfaces/share_window.h"

#include "audience/audience_comment_feed.h"
#include "board_view/sign_field.h"
#include "content/qr_board.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "render/ball_field.h"
#include "render/ball_random_source.h"
#include "support/temp_dir.h"
#include "surfaces/share_board_window.h"
#include "text/installed_fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace lumivane {
namespace {

// The three settings that are written together on a change. The frame has a key of its own,
// kFrameKey.
const QString kOpen = QString::fromLatin1(ShareWindow::kOpenKey);
const QString kFloating = QString::fromLatin1(ShareWindow::kFloatingKey);
const QString kAspect = QString::fromLatin1(ShareWindow::kAspectKey);

// `size` made no larger than the primary screen's available area, keeping its shape: how large a
// share window of that shape can open.
QSize fittedToScreen(QSize size) {
  // scaled() would also enlarge a small size, so a size that fits is returned first. 1280 × 960 on
  // an available 800 × 800 gives 800 × 600.
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  if (size.width() <= available.width() && size.height() <= available.height()) return size;
  return size.scaled(available, Qt::KeepAspectRatio);
}

// The shared objects a share window shows. The offscreen window system has no OpenGL, so the
// board stays dark; the window and its geometry are what these tests look at.
class ShareWindowTest : public testing::TempDirTest {
 protected:
  InstalledFonts::Options fontOptions() const {
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    return options;
  }

  // Hands out plain pointers to the fixture's members. A ShareWindow made in a test body is gone
  // before they are, since the fixture outlives the body.
  SurfaceDependencies dependencies() {
    return {.model = &model,
            .look = &look,
            .transport = &transport,
            .plane = &plane,
            .feed = &feed,
            .balls = &balls,
            .qr = &qr,
            .fontManager = &fonts};
  }

  // A share window over the test's store with the shared objects handed in.
  std::unique_ptr<ShareWindow> makeShare() {
    auto share = std::make_unique<ShareWindow>(defaults);
    share->setDependencies(dependencies());
    return share;
  }

  // Declared first because several members below take it as they are built. Members are destroyed
  // in reverse order, so it also goes last.
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  InstalledFonts fonts{fontOptions()};
  Transport transport;
  PointerPlane plane;
  AudienceCommentFeed feed{nullptr};
  // A fixed seed makes the balls repeat from run to run.
  BallField balls{defaults, std::make_unique<SeededBallRandomSource>(7)};
  QRBoard qr{defaults};
};

TEST_F(ShareWindowTest, TheFirstOpenShowsAWideBoardCentredOnThePrimaryScreenAndInsideIt) {
  auto share = makeShare();
  share->open();

  ShareBoardWindow* window = share->window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(share->isOpen());
  EXPECT_EQ(defaults.boolean(kOpen), true);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Lumivane Board"));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  // 1280 × 720 where the screen has room for it.
  EXPECT_EQ(window->size(), fittedToScreen(QSize(1280, 720)));
  EXPECT_EQ(window->minimumSize(), QSize(480, 270));
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(window->geometry().center(), available.center());
  EXPECT_TRUE(available.contains(window->geometry()));
  // The board fills the window.
  EXPECT_EQ(window->field().geometry(), window->rect());
}

TEST_F(ShareWindowTest, EachAspectShapesTheWindowFromItsWidth) {
  // The height comes from the width and is rounded to the nearest: 520 × 3/4 = 390, 520 × 9/16 =
  // 292.5 gives 293, and after the resize 500 × 9/16 = 281.25 gives 281.
  const struct {
    ShareAspect aspect;
    QSize size;
    QSize afterResize;
  } cases[] = {
      {ShareAspect::square, QSize(520, 520), QSize(500, 500)},
      {ShareAspect::standard, QSize(520, 390), QSize(500, 375)},
      {ShareAspect::wide, QSize(520, 293), QSize(500, 281)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rawValue(c.aspect).toStdString());
    // Without this the next window would come back at the frame the previous case left.
    defaults.remove(QString::fromLatin1(ShareWindow::kFrameKey));
    auto share = makeShare();
    share->open();
    ShareBoardWindow& window = *share->window();
    // 520 × 400 has none of the three shapes, so setAspect() has to change the height.
    window.setGeometry(20, 20, 520, 400);
    share->setAspect(c.aspect);
    EXPECT_EQ(share->aspect(), c.aspect);
    EXPECT_EQ(window.size(), c.size);
    // A later resize by the user keeps the shape: the height follows the width.
    window.resize(500, 300);
    EXPECT_EQ(window.size(), c.afterResize);
    share->close();
  }
}

TEST_F(ShareWindowTest, AShapeThatWouldNotFitTheScreenTakesTheLargestSizeThatDoes) {
  auto share = makeShare();
  share->open();
  ShareBoardWindow& window = *share->window();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // As wide as the screen, near its bottom: a square that wide would reach far below it.
  window.setGeometry(available.x(), available.bottom() - 400, available.width(), available.width() * 9 / 16);

  share->setAspect(ShareAspect::square);
  // A square is bounded by the shorter side of the available area. The window started near the
  // bottom, so being contained also takes a move upwards.
  const int side = std::min(available.width(), available.height());
  EXPECT_EQ(window.size(), QSize(side, side));
  EXPECT_TRUE(available.contains(window.geometry()));
  // A drag of the window's edge cannot take it past the screen either.
  window.resize(available.width() + 300, available.width() + 300);
  EXPECT_EQ(window.size(), QSize(side, side));
}

TEST_F(ShareWindowTest, FreeKeepsTheSizeAndLetsTheWindowTakeAnyShapeDownToItsMinimum) {
  auto share = makeShare();
  share->open();
  ShareBoardWindow& window = *share->window();
  share->setAspect(ShareAspect::square);
  const QSize square = window.size();
  ASSERT_EQ(square.width(), square.height());

  share->setAspect(ShareAspect::free);
  EXPECT_EQ(window.size(), square);
  // A fixed aspect would correct this 3:1 shape; free takes it. The 100 × 100 asked for next stops
  // at the minimum, which has its own limit for each side.
  window.resize(900, 300);
  EXPECT_EQ(window.size(), QSize(900, 300));
  window.resize(100, 100);
  EXPECT_EQ(window.size(), QSize(480, 270));
}

TEST_F(ShareWindowTest, AnAspectChosenBeforeTheWindowExistsShapesItWhenMade) {
  auto share = makeShare();
  // No window exists yet, so the choice is kept until open() applies it: 1280 × 3/4 = 960.
  share->setAspect(ShareAspect::standard);
  EXPECT_EQ(share->window(), nullptr);
  share->open();
  EXPECT_EQ(share->window()->size(), fittedToScreen(QSize(1280, 960)));
}

TEST_F(ShareWindowTest, FloatingKeepsTheWindowOnTopFromTheOpenAndWhileOpen) {
  // Stored before the ShareWindow is made, because its constructor is where the setting is read.
  defaults.set(kFloating, false);
  auto share = makeShare();
  share->open();
  ShareBoardWindow& window = *share->window();
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  const QRect frame(60, 40, 640, 360);
  window.setGeometry(frame);
  // Qt hides a visible widget when its window flags change, so the switch has to show it again.
  // The checks below make sure that it ends up visible, at the same frame and still counted as
  // open.
  share->setFloating(true);
  EXPECT_TRUE(share->isFloating());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.geometry(), frame);
  EXPECT_TRUE(share->isOpen());

  share->setFloating(false);
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window.isVisible());

  // The default floats.
  defaults.remove(kFloating);
  auto fresh = makeShare();
  fresh->open();
  EXPECT_TRUE(fresh->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(ShareWindowTest, EveryChangeWritesTheThreeSettingsInOrder) {
  auto share = makeShare();
  QStringList written;
  // Picks out the three settings, so that a write of the frame does not disturb the expected
  // order.
  QObject::connect(&defaults, &Defaults::valueChanged, [&written](const QString& key) {
    if (key == kOpen || key == kFloating || key == kAspect) written << key;
  });
  const QStringList inOrder{kOpen, kFloating, kAspect};

  // One changed setting still writes three: setAspect() below reports the open flag although it
  // stays false. This first change is made while there is no window.
  share->setFloating(false);
  EXPECT_EQ(written, inOrder);
  written.clear();
  share->setAspect(ShareAspect::square);
  EXPECT_EQ(written, inOrder);
  written.clear();
  share->open();
  EXPECT_EQ(written, inOrder);
  written.clear();
  share->close();
  EXPECT_EQ(written, inOrder);

  EXPECT_EQ(defaults.boolean(kOpen), false);
  EXPECT_EQ(defaults.boolean(kFloating), false);
  EXPECT_EQ(defaults.string(kAspect), QStringLiteral("square"));
}

// What the user changed is on disk before anything else happens, so that a process that dies
// right after (in the window's own teardown, say) comes back as the user left it.
TEST_F(ShareWindowTest, SwitchesAreOnDiskAtOnceAndTheFrameOnceTheWindowRests) {
  // A new Defaults reads the file itself, so it shows what has reached the disk and not what the
  // test's own store holds in memory.
  const auto onDisk = [this] { return Defaults(path(QStringLiteral("defaults.json"))); };
  auto share = makeShare();
  share->open();
  EXPECT_EQ(onDisk().boolean(kOpen), true);
  share->setAspect(ShareAspect::standard);
  EXPECT_EQ(onDisk().string(kAspect), QStringLiteral("standard"));
  share->setFloating(false);
  EXPECT_EQ(onDisk().boolean(kFloating), false);

  const QRect frame(40, 30, 520, 390);
  share->window()->setGeometry(frame);
  const QString frameKey = QString::fromLatin1(ShareWindow::kFrameKey);
  // The frame is written some time after the last move, so the event loop runs until the bytes
  // appear.
  QTRY_VERIFY(defaults.bytes(frameKey).has_value());
  // The stored bytes are in Qt's own geometry format. A separate board window decodes them, so the
  // test compares frames and does not depend on the byte layout.
  ShareBoardWindow restored(SignFieldObjects{model, look, fonts, transport, plane, feed, balls, qr});
  ASSERT_TRUE(restored.restoreGeometry(*defaults.bytes(frameKey)));
  EXPECT_EQ(restored.geometry(), frame);

  share->close();
  EXPECT_EQ(onDisk().boolean(kOpen), false);
}

TEST_F(ShareWindowTest, ConstructionRestoresStoredValuesOfTheRightTypeAndWritesNothing) {
  // A value that cannot be used falls back to floating and wide: the string "false" is no boolean,
  // 3 is no string, and names match by case, so "Square" is unknown.
  const struct {
    const char* name;
    Defaults::Value floating;
    Defaults::Value aspect;
    bool isFloating;
    ShareAspect expectedAspect;
  } cases[] = {
      {"stored values", false, QStringLiteral("square"), false, ShareAspect::square},
      {"free", true, QStringLiteral("free"), true, ShareAspect::free},
      {"standard", false, QStringLiteral("standard"), false, ShareAspect::standard},
      {"an unknown aspect", false, QStringLiteral("tall"), false, ShareAspect::wide},
      {"a capitalised aspect", false, QStringLiteral("Square"), false, ShareAspect::wide},
      {"wrong types", QStringLiteral("false"), std::int64_t{3}, true, ShareAspect::wide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    defaults.set(kFloating, c.floating);
    defaults.set(kAspect, c.aspect);
    // Stored as open, so that isOpen() staying false shows that construction opens nothing. The
    // stored flag comes out through wasOpenAtLastQuit() instead.
    defaults.set(kOpen, true);
    // Made after the set() calls above, so it counts what the constructor writes.
    QSignalSpy writes(&defaults, &Defaults::valueChanged);
    ShareWindow share(defaults);
    EXPECT_EQ(share.isFloating(), c.isFloating);
    EXPECT_EQ(share.aspect(), c.expectedAspect);
    EXPECT_FALSE(share.isOpen());
    EXPECT_TRUE(share.wasOpenAtLastQuit());
    EXPECT_EQ(writes.count(), 0);
  }
}

TEST_F(ShareWindowTest, OpeningWithoutTheSharedObjectsMakesAndStoresNothing) {
  // First nothing is handed over, then a set with model and look but the other pointers null;
  // open() has to refuse both.
  for (const std::optional<SurfaceDependencies>& handed :
       {std::optional<SurfaceDependencies>(), std::optional(SurfaceDependencies{.model = &model, .look = &look})}) {
    ShareWindow share(defaults);
    if (handed) share.setDependencies(*handed);
    QSignalSpy writes(&defaults, &Defaults::valueChanged);
    share.open();
    EXPECT_EQ(share.window(), nullptr);
    EXPECT_FALSE(share.isOpen());
    EXPECT_EQ(writes.count(), 0);
  }
}

TEST_F(ShareWindowTest, ClosingByEitherWayLeavesItClosedAndReopeningShowsTheSameWindow) {
  auto share = makeShare();
  share->open();
  ShareBoardWindow* window = share->window();

  share->close();
  EXPECT_FALSE(share->isOpen());
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(defaults.boolean(kOpen), false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(share->isOpen());

  share->open();
  EXPECT_EQ(share->window(), window);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(share->isOpen());
  EXPECT_EQ(defaults.boolean(kOpen), true);

  // The window manager's close: the flag follows once the close has completed.
  QSignalSpy changes(share.get(), &ShareWindow::didChange);
  // Bypasses ShareWindow::close(), so the ShareWindow has to learn of it from the window. At least
  // one didChange is expected; the exact number is left open.
  window->close();
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(share->isOpen());
  EXPECT_EQ(defaults.boolean(kOpen), false);
  EXPECT_GE(changes.count(), 1);

  share->open();
  EXPECT_EQ(share->window(), window);
  EXPECT_TRUE(share->isOpen());
}

TEST_F(ShareWindowTest, AWindowClosedAndOpenedAgainBeforeTheCloseSettlesStaysOpen) {
  auto share = makeShare();
  share->open();
  share->window()->close();
  // The work queued by the close above is still pending when open() shows the window again. Once
  // it runs it must go by the window's present state, or it would mark an open window as closed.
  share->open();
  QCoreApplication::processEvents();
  EXPECT_TRUE(share->isOpen());
  EXPECT_EQ(defaults.boolean(kOpen), true);
}

TEST_F(ShareWindowTest, TheFrameIsRememberedForTheNextShareWindow) {
  // Both frames are 16:9, so the default wide aspect leaves them as they are: 640 × 9/16 = 360 and
  // 720 × 9/16 = 405.
  const QRect closedFrame(50, 30, 640, 360);
  const QRect quitFrame(20, 70, 720, 405);
  {
    auto first = makeShare();
    first->open();
    first->window()->setGeometry(closedFrame);
    first->close();
  }
  {
    // The first ShareWindow is gone by now, so its frame can come only from the store.
    auto second = makeShare();
    second->open();
    EXPECT_EQ(second->window()->geometry(), closedFrame);
    // Quitting with the window open leaves it open for the next launch, at its frame.
    second->window()->setGeometry(quitFrame);
  }
  // The second one was destroyed without close(), which stands for quitting. Its open flag stays
  // true, and its last frame has to be stored although the test gave the event loop no time to
  // run.
  EXPECT_EQ(defaults.boolean(kOpen), true);
  auto third = makeShare();
  EXPECT_TRUE(third->wasOpenAtLastQuit());
  third->open();
  EXPECT_EQ(third->window()->geometry(), quitFrame);
}

// The window has no title bar: a left press anywhere moves it and one at its border resizes it,
// also over the board, whose presses come to native windows inside the window's own.
TEST_F(ShareWindowTest, PressesOverTheBoardMoveOrResizeTheWindow) {
  auto share = makeShare();
  share->open();
  ShareBoardWindow& window = *share->window();
  struct Request {
    QPoint globalPress;
    Qt::Edges edges;
  };
  std::vector<Request> requests;
  // Records the request in place of a real move or resize, so a press changes no geometry and the
  // positions worked out below still hold.
  window.startMoveOrResize = [&](QWindow& top, QPoint globalPress, Qt::Edges edges) {
    EXPECT_EQ(&top, window.windowHandle());
    requests.push_back({globalPress, edges});
    return true;
  };
  const QList<QWindow*> inside = window.windowHandle()->findChildren<QWindow*>();
  ASSERT_FALSE(inside.isEmpty()) << "the board draws in a native window of its own";
  QWindow* board = inside.front();
  const QPoint middle(board->width() / 2, board->height() / 2);
  QTest::mousePress(board, Qt::LeftButton, {}, middle);
  QTest::mouseRelease(board, Qt::LeftButton, {}, middle);
  // Two pixels inside the window's right border, within the 8 that count as the edge. The point
  // goes through global coordinates because the press is sent to the board's native window, which
  // has its own origin.
  const QPoint rightEdge(board->mapFromGlobal(window.mapToGlobal(QPoint(window.width() - 2, window.height() / 2))));
  QTest::mousePress(board, Qt::LeftButton, {}, rightEdge);
  QTest::mouseRelease(board, Qt::LeftButton, {}, rightEdge);
  // A right press is the board's.
  QTest::mousePress(board, Qt::RightButton, {}, middle);
  QTest::mouseRelease(board, Qt::RightButton, {}, middle);

  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].globalPress, board->mapToGlobal(middle));
  // Empty edges stand for a move, the right edge for a resize from there.
  EXPECT_EQ(requests[0].edges, Qt::Edges());
  EXPECT_EQ(requests[1].edges, Qt::Edges(Qt::RightEdge));

  // A closed window takes no presses.
  share->close();
  // The board's native window can still be pressed here, since close() hides the share window and
  // keeps it for the next open().
  QTest::mousePress(board, Qt::LeftButton, {}, middle);
  QTest::mouseRelease(board, Qt::LeftButton, {}, middle);
  EXPECT_EQ(requests.size(), 2u);
}

}  // namespace
}  // namespace lumivane
