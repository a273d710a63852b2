#pragma once

#include "shell/app_delegate.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace lumivane {

class AccessibilitySettings;
class AudienceCommentFeed;
class AudienceConnection;
class AudienceLiveRelay;
class BallField;
class CommentOverlay;
class InstalledFonts;
class SignModel;
class Defaults;
class FontPanelController;
class PaneState;
class PointerPlane;
class Presentation;
class QRBoard;
class RecentMessages;
class SavedSigns;
class ShareWindow;
class SignEditing;
class SignLook;
class SignServer;
class SignThumbnailRenderer;
class SignWindows;
class Transport;

// The application object: it builds every long-lived object of the process once, on the main
// thread, wires them to one another and owns them until the process ends. Windows, the tray
// icon and the launch task only read them.
//
// A few objects are built on first use (the transport, saved signs, pointer plane, balls,
// display surfaces, editing state and pane state): the first window or command that reads one
// builds it, and every later reader gets the same instance.
class LumivaneApp : public QObject {
  Q_OBJECT
 public:
  struct Options {
    // Under a test harness the stored audience channel is resolved but not applied, and the
    // launch task does nothing.
    bool runningUnitTests;
    // Where installed fonts live; the standard data folder when absent.
    std::optional<QString> fontRootDirectory;
  };
  static Options standardOptions();

  // `defaults` is the process's settings store; it outlives the application object.
  explicit LumivaneApp(Defaults& defaults, Options options = standardOptions(), QObject* parent = nullptr);
  ~LumivaneApp() override;

  Defaults& defaults() const { return defaults_; }
  bool isRunningUnitTests() const { return runningUnitTests_; }
  AppDelegate& appDelegate() { return appDelegate_; }

  SignModel& danmaku() { return *danmaku_; }
  SignLook& look() { return *look_; }
  RecentMessages& recents() { return *recents_; }
  AudienceCommentFeed& comments() { return *comments_; }
  QRBoard& qr() { return *qr_; }
  InstalledFonts& fontManager() { return *fontManager_; }
  SignServer& server() { return *server_; }
  AudienceLiveRelay& relay() { return *relay_; }
  AudienceConnection& audienceConnection() { return *audienceConnection_; }
  FontPanelController& fontPanel() { return *fontPanel_; }
  ShareWindow& share() { return *share_; }
  CommentOverlay& commentOverlay() { return *commentOverlay_; }
  Presentation& presentation() { return *presentation_; }
  AccessibilitySettings& accessibility() { return *accessibility_; }
  // Draws every preview picture; its GL context is made with the first picture asked for.
  SignThumbnailRenderer& thumbnails() { return *thumbnails_; }

  // Built on first use.
  Transport& transport();
  SavedSigns& saved();
  PointerPlane& plane();
  BallField& balls();
  SignWindows& windows();
  SignEditing& editing();
  PaneState& paneNavigation();

  // Whether the lazily built object exists yet.
  struct LazyObjectsBuilt {
    bool transport, saved, plane, balls, windows, editing, paneNavigation;
  };
  LazyObjectsBuilt lazyObjectsBuilt() const;

  // The LAN remote's control entrance ("Admin Controls").
  bool lanEnabled() const;
  void setAdminControls(bool enabled);

 private:
  // Every message the board shows goes to the recent messages, except while an edit is open
  // (committing records its own result) and except an empty one.
  void recordShownMessage();

  Defaults& defaults_;
  bool runningUnitTests_;
  AppDelegate appDelegate_;
  QString lastMessage_;

  std::unique_ptr<FontPanelController> fontPanel_;
  std::unique_ptr<ShareWindow> share_;
  std::unique_ptr<CommentOverlay> commentOverlay_;
  std::unique_ptr<Presentation> presentation_;
  std::unique_ptr<AccessibilitySettings> accessibility_;
  std::unique_ptr<SignModel> danmaku_;
  std::unique_ptr<RecentMessages> recents_;
  std::unique_ptr<SignLook> look_;
  std::unique_ptr<InstalledFonts> fontManager_;
  std::unique_ptr<AudienceCommentFeed> comments_;
  std::unique_ptr<SignServer> server_;
  std::unique_ptr<QRBoard> qr_;
  std::unique_ptr<AudienceLiveRelay> relay_;
  std::unique_ptr<AudienceConnection> audienceConnection_;
  std::unique_ptr<SignThumbnailRenderer> thumbnails_;

  std::unique_ptr<Transport> transport_;
  std::unique_ptr<SavedSigns> saved_;
  std::unique_ptr<PointerPlane> plane_;
  std::unique_ptr<BallField> balls_;
  std::unique_ptr<SignWindows> windows_;
  std::unique_ptr<SignEditing> editing_;
  std::unique_ptr<PaneState> paneNavigation_;
};

}  // namespace lumivane
