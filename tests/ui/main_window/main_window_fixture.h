#pragma once

#include "board_view/board_view_test_support.h"

#include "audience/audience_comment_feed.h"
#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/sign_editing.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "platform/gpu/submission_gate.h"
#include "relay/audience_live_relay.h"
#include "remote/audience_connection.h"
#include "remote/sign_server.h"
#include "render/ball_field.h"
#include "render/ball_random_source.h"
#include "shell/app_delegate.h"
#include "support/temp_dir.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"
#include "text/installed_fonts.h"
#include "ui/main_window/main_window.h"
#include "ui/panels/font_panel_controller.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/presentation.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QStringList>
#include <QTest>

#include <memory>

namespace lumivane::testing {

// Every shared object the application builds, as it builds them, on one settings file.
struct SharedObjects {
  static InstalledFonts::Options fontOptions(const QString& root) {
    InstalledFonts::Options options;
    options.rootDirectory = root;
    return options;
  }

  SharedObjects(Defaults& defaults, const QString& fontRoot)
      : model(defaults),
        look(defaults),
        balls(defaults, std::make_unique<SeededBallRandomSource>(7)),
        qr(defaults),
        recents(defaults),
        commentOverlay(defaults),
        editing(recents),
        saved(defaults),
        windows(defaults),
        fontManager(fontOptions(fontRoot)),
        server(defaults),
        relay(defaults, false),
        share(defaults),
        navigation(defaults),
        audienceConnection(server, relay, qr, defaults),
        accessibility(defaults) {}

  AppObjects objects() {
    return {model,         look,           transport, plane,        comments,    balls,       qr,
            recents,       commentOverlay, editing,   saved,        windows,     fontManager, fontPanel,
            server,        relay,          share,     presentation, appDelegate, navigation,  audienceConnection,
            accessibility, thumbnails};
  }

  SignModel model;
  SignLook look;
  Transport transport;
  PointerPlane plane;
  AudienceCommentFeed comments{nullptr};
  BallField balls;
  QRBoard qr;
  RecentMessages recents;
  CommentOverlay commentOverlay;
  SignEditing editing;
  SavedSigns saved;
  SignWindows windows;
  InstalledFonts fontManager;
  FontPanelController fontPanel;
  SignServer server;
  AudienceLiveRelay relay;
  ShareWindow share;
  Presentation presentation;
  AppDelegate appDelegate;
  PaneState navigation;
  AudienceConnection audienceConnection;
  AccessibilitySettings accessibility;
  SignThumbnailRenderer thumbnails;
};

// A main window over fresh shared objects; what a test stores in `defaults` before the first
// `window()` is what the objects read at start. Announcements are recorded instead of posted.
class MainWindowTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gpu::SubmissionGate::shared().markLaunched();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
  }

  void TearDown() override {
    window_.reset();
    shared_.reset();
  }

  SharedObjects& shared() {
    if (!shared_) shared_ = std::make_unique<SharedObjects>(*defaults, path(QStringLiteral("fonts")));
    return *shared_;
  }

  MainWindow& window() {
    if (!window_) {
      window_ = std::make_unique<MainWindow>(shared().objects());
      window_->announce = [this](const QString& text) { announcements << text; };
    }
    return *window_;
  }

  // The window goes as at quit, before the shared objects.
  void destroyWindow() { window_.reset(); }

  // Shows the window and makes it the active one, so that its shortcuts take keys.
  void showActive() {
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }

  // Shows the window active with both side columns open and still tiles, then calls `visit`
  // on every pair of library page and inspector page, each laid out.
  template <class Visit>
  void visitEveryPage(Visit visit) {
    shared().accessibility.setReduceMotion(true);
    showActive();
    shared().navigation.setLibraryVisible(true);
    shared().navigation.setInspectorVisible(true);
    for (const LibraryPage page : {LibraryPage::saved, LibraryPage::recent, LibraryPage::templates}) {
      shared().navigation.setLibrary(page);
      for (const Pane pane : allCases<Pane>()) {
        SCOPED_TRACE(rawValue(pane));
        shared().navigation.setPage(pane);
        QCoreApplication::processEvents();
        visit();
      }
    }
  }

  std::unique_ptr<Defaults> defaults;
  QStringList announcements;

 private:
  std::unique_ptr<SharedObjects> shared_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace lumivane::testing
