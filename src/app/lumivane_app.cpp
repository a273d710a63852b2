/*
 * Builds the process's shared objects in a fixed order, links them by references and raw pointers,
 * and creates the remaining ones on first access. The constructor makes the models first, then the
 * LAN server that borrows them, then the objects that depend on registered defaults. After that,
 * each change signal of the sign model leads to recordShownMessage(), which decides whether the
 * text joins the recent messages. The accessors that build on demand take no lock, so they must be
 * called from one thread.
 */
#include "app/lumivane_app.h"

#include "audience/audience_comment_feed.h"
#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/sign_editing.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/first_launch_message.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "platform/test_run_detection.h"
#include "relay/audience_live_relay.h"
#include "remote/admin_controls.h"
#include "remote/audience_connection.h"
#include "remote/sign_server.h"
#include "render/ball_field.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"
#include "text/installed_fonts.h"
#include "ui/panels/font_panel_controller.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/presentation.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QPointer>

namespace lumivane {

namespace {

// Taken from the server's own constant, so the default registered below and the server refer to
// the same setting.
const QString kLANRemoteEnabledKey = QString::fromLatin1(SignServer::kAdministratorEnabledKey);

}  // namespace

LumivaneApp::Options LumivaneApp::standardOptions() {
  return Options{.runningUnitTests = isTestRun(), .fontRootDirectory = std::nullopt};
}

// The order matters where one object reads the store after another has registered defaults in
// it: the LAN server reads its switch before the two defaults below exist (it applies its own
// default), while the QR board, the relay and the audience channel read after them.
LumivaneApp::LumivaneApp(Defaults& defaults, Options options, QObject* parent)
    : QObject(parent), defaults_(defaults), runningUnitTests_(options.runningUnitTests) {
  fontPanel_ = std::make_unique<FontPanelController>();
  share_ = std::make_unique<ShareWindow>(defaults_);
  commentOverlay_ = std::make_unique<CommentOverlay>(defaults_);
  presentation_ = std::make_unique<Presentation>();
  accessibility_ = std::make_unique<AccessibilitySettings>(defaults_);

  danmaku_ = std::make_unique<SignModel>(defaults_);
  recents_ = std::make_unique<RecentMessages>(defaults_);
  // Runs before lastMessage_ is filled and before the change signal is connected, so a text seeded
  // here is not recorded by recordShownMessage().
  seedFirstLaunchMessage(*danmaku_, defaults_);
  look_ = std::make_unique<SignLook>(defaults_);

  InstalledFonts::Options fontOptions;
  fontOptions.rootDirectory = options.fontRootDirectory;
  fontOptions.perFontLimit = InstalledFonts::kDefaultPerFontLimit;
  fontOptions.totalStorageLimit = InstalledFonts::kDefaultTotalStorageLimit;
  fontManager_ = std::make_unique<InstalledFonts>(std::move(fontOptions));
  thumbnails_ = std::make_unique<SignThumbnailRenderer>();

  comments_ = std::make_unique<AudienceCommentFeed>(&defaults_, 1.0);

  server_ = std::make_unique<SignServer>(defaults_);
  // The server borrows these four objects. They are declared before server_ in the class, and
  // members are destroyed in reverse order, so the server goes first.
  server_->model = danmaku_.get();
  server_->look = look_.get();
  server_->fontManager = fontManager_.get();
  server_->feed = comments_.get();

  defaults_.registerDefaults(
      {{kLANRemoteEnabledKey, true}, {QString::fromLatin1(AudienceLiveRelay::kEnabledKey), true}});

  qr_ = std::make_unique<QRBoard>(defaults_);
  // With autoStart off, the link mode is applied through audienceConnection_ below, once the
  // server, relay and QR board all exist.
  relay_ = std::make_unique<AudienceLiveRelay>(defaults_, /*autoStart=*/false);
  audienceConnection_ = std::make_unique<AudienceConnection>(*server_, *relay_, *qr_, defaults_);
  if (!runningUnitTests_) audienceConnection_->applyLinkMode();
  relay_->feed = comments_.get();

  // fontPanel_ is declared before danmaku_ and therefore outlives it during destruction, which is
  // why the callback holds a QPointer. A pick of "Foo-Bold" sets the font id "device:Foo-Bold".
  fontPanel_->onPick = [model = QPointer<SignModel>(danmaku_.get())](const QString& postScriptName) {
    if (model) model->setFontId(QStringLiteral("device:") + postScriptName);
  };

  // The text already on the sign counts as seen, so a first change that leaves it alone records
  // nothing.
  lastMessage_ = danmaku_->message();
  connect(danmaku_.get(), &ObservableObject::didChange, this, &LumivaneApp::recordShownMessage);
}

LumivaneApp::~LumivaneApp() {
  // The share window's board uses the shared objects, which are built (and so destroyed) after it.
  share_.reset();
}

void LumivaneApp::recordShownMessage() {
  const QString message = danmaku_->message();
  // The signal also arrives for changes that leave the text as it was, and those stop here.
  if (message == lastMessage_) return;
  // Updated before the two checks below, so skipped texts count as seen too. If "A" becomes "AB"
  // during an edit, a later signal still carrying "AB" records nothing, even after the edit has
  // ended. Going from "A" to empty and back to "A" passes "A" to the recent messages again.
  lastMessage_ = message;
  // Reads the member rather than calling editing(), which would build the object just to ask.
  if (editing_ && editing_->isEditing()) return;
  if (message.isEmpty()) return;
  recents_->record(message);
}

Transport& LumivaneApp::transport() {
  if (!transport_) transport_ = std::make_unique<Transport>();
  return *transport_;
}

SavedSigns& LumivaneApp::saved() {
  if (!saved_) saved_ = std::make_unique<SavedSigns>(defaults_);
  return *saved_;
}

PointerPlane& LumivaneApp::plane() {
  if (!plane_) plane_ = std::make_unique<PointerPlane>();
  return *plane_;
}

BallField& LumivaneApp::balls() {
  if (!balls_) balls_ = std::make_unique<BallField>(defaults_);
  return *balls_;
}

SignWindows& LumivaneApp::windows() {
  if (!windows_) windows_ = std::make_unique<SignWindows>(defaults_);
  return *windows_;
}

SignEditing& LumivaneApp::editing() {
  // recents_ is built in the constructor, so it exists by the time this reference is taken.
  if (!editing_) editing_ = std::make_unique<SignEditing>(*recents_);
  return *editing_;
}

PaneState& LumivaneApp::paneNavigation() {
  if (!paneNavigation_) paneNavigation_ = std::make_unique<PaneState>(defaults_);
  return *paneNavigation_;
}

// Looks at the pointers instead of calling the accessors, so asking builds nothing.
LumivaneApp::LazyObjectsBuilt LumivaneApp::lazyObjectsBuilt() const {
  return {.transport = transport_ != nullptr,
          .saved = saved_ != nullptr,
          .plane = plane_ != nullptr,
          .balls = balls_ != nullptr,
          .windows = windows_ != nullptr,
          .editing = editing_ != nullptr,
          .paneNavigation = paneNavigation_ != nullptr};
}

bool LumivaneApp::lanEnabled() const { return adminControlsEnabled(*server_); }

// The namespace qualifier is needed: inside the class the plain name finds this member, which
// hides the free function.
void LumivaneApp::setAdminControls(bool enabled) { lumivane::setAdminControls(*server_, enabled); }

}  // namespace lumivane
