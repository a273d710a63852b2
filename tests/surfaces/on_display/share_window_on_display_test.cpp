#include "surfaces/share_window.h"

#include "audience/audience_comment_feed.h"
#include "board_view/board_view.h"
#include "board_view/board_view_test_support.h"
#include "board_view/sign_field.h"
#include "content/qr_board.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "render/ball_field.h"
#include "render/ball_random_source.h"
#include "support/temp_dir.h"
#include "surfaces/connected_display.h"
#include "surfaces/share_board_window.h"
#include "surfaces/sign_windows.h"
#include "text/installed_fonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

using testing::waitUntil;

// The share window on a real X display, drawing its board with OpenGL beside a desktop
// wallpaper that draws one too: what a user does with the window's switches while both boards
// animate.
class ShareWindowOnDisplayTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    if (!BoardWidget::isSupported()) GTEST_SKIP() << "no OpenGL windows on this display";
    gpu::SubmissionGate::shared().markLaunched();
    // A scrolling message keeps every board drawing frames.
    model.submit(QStringLiteral("Hello from the share window"));
    ASSERT_TRUE(model.isPlaying());
  }

  InstalledFonts::Options fontOptions() const {
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    return options;
  }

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

  // Runs the event loop until the share window's board has drawn another frame, so that the
  // next step meets a frame just handed to the GPU.
  static void drawsAFrame(ShareBoardWindow& window) {
    BoardView& board = window.field().boardView();
    const auto frames = board.boardFrameCount();
    EXPECT_TRUE(waitUntil([&] { return board.boardFrameCount() > frames; })) << "the board stopped drawing";
  }

  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  SignLook look{defaults};
  InstalledFonts fonts{fontOptions()};
  Transport transport;
  PointerPlane plane;
  AudienceCommentFeed feed{nullptr};
  BallField balls{defaults, std::make_unique<SeededBallRandomSource>(7)};
  QRBoard qr{defaults};
};

// Every change of shape, every lift above other windows and every close tears down or remakes
// what the board draws into while frames are in flight; none of it may touch a surface that has
// gone. The sanitizers catch what a plain run would survive by luck.
TEST_F(ShareWindowOnDisplayTest, SurvivesRepeatedShapeFloatingAndCloseOverAWallpaper) {
  SignWindows windows(defaults);
  windows.setDependencies(dependencies());
  const std::vector<ConnectedDisplay> displays = connectedDisplays();
  ASSERT_FALSE(displays.empty());
  windows.setRole(DisplayRole::wallpaper, displays.front().number);
  ASSERT_EQ(windows.wallpaperWindows().size(), 1u);

  ShareWindow share(defaults);
  share.setDependencies(dependencies());
  constexpr int kRepeats = 50;
  for (int i = 0; i < kRepeats; ++i) {
    SCOPED_TRACE(i);
    share.open();
    ASSERT_NE(share.window(), nullptr);
    ShareBoardWindow& window = *share.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    drawsAFrame(window);
    share.setAspect(ShareAspect::square);
    drawsAFrame(window);
    share.setAspect(ShareAspect::free);
    share.setAspect(ShareAspect::wide);
    drawsAFrame(window);
    share.setFloating(!share.isFloating());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    drawsAFrame(window);
    share.close();
    EXPECT_FALSE(window.isVisible());
    // Stored at once, before anything else can happen to the process.
    Defaults onDisk(path(QStringLiteral("defaults.json")));
    EXPECT_EQ(onDisk.boolean(QString::fromLatin1(ShareWindow::kOpenKey)), false);
    QTest::qWait(1);
  }
  EXPECT_FALSE(share.isOpen());
}

}  // namespace
}  // namespace lumivane
