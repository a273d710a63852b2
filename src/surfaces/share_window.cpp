#include "surfaces/share_window.h"

#include "board_view/sign_field.h"
#include "platform/defaults.h"
#include "platform/desktop/window_frame_memory.h"
#include "platform/desktop/window_placement.h"
#include "surfaces/share_board_window.h"

namespace lumivane {

namespace {

bool isComplete(const SurfaceDependencies& d) {
  return d.model && d.look && d.transport && d.plane && d.feed && d.balls && d.qr && d.fontManager;
}

}  // namespace

QString rawValue(ShareAspect aspect) {
  switch (aspect) {
    case ShareAspect::free:
      return QStringLiteral("free");
    case ShareAspect::wide:
      return QStringLiteral("wide");
    case ShareAspect::standard:
      return QStringLiteral("standard");
    case ShareAspect::square:
      return QStringLiteral("square");
  }
  return QStringLiteral("wide");
}

std::optional<ShareAspect> shareAspectFromRaw(const QString& raw) {
  for (ShareAspect aspect : {ShareAspect::free, ShareAspect::wide, ShareAspect::standard, ShareAspect::square}) {
    if (rawValue(aspect) == raw) return aspect;
  }
  return std::nullopt;
}

std::optional<QSize> shareAspectRatio(ShareAspect aspect) {
  switch (aspect) {
    case ShareAspect::free:
      return std::nullopt;
    case ShareAspect::wide:
      return QSize(16, 9);
    case ShareAspect::standard:
      return QSize(4, 3);
    case ShareAspect::square:
      return QSize(1, 1);
  }
  return std::nullopt;
}

ShareWindow::ShareWindow(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  isFloating_ = defaults.boolean(QString::fromLatin1(kFloatingKey)).value_or(true);
  if (const std::optional<QString> raw = defaults.string(QString::fromLatin1(kAspectKey))) {
    aspect_ = shareAspectFromRaw(*raw).value_or(ShareAspect::wide);
  }
}

ShareWindow::~ShareWindow() {
  if (!window_) return;
  // Going with this object is not a close: the open flag stays for the next launch.
  window_->disconnect(this);
}

bool ShareWindow::wasOpenAtLastQuit() const { return defaults_.boolean(QString::fromLatin1(kOpenKey)).value_or(false); }

void ShareWindow::open() {
  if (!window_) {
    // The board needs the shared objects, which the launch hands in before it opens the window;
    // a request before that (or under a test harness, where the launch hands nothing in) shows
    // nothing and leaves the stored state as it is.
    if (!dependencies_ || !isComplete(*dependencies_)) return;
    window_ = makeWindow(*dependencies_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  setIsOpen(true);
  persist();
}

std::unique_ptr<ShareBoardWindow> ShareWindow::makeWindow(const SurfaceDependencies& d) {
  auto window = std::make_unique<ShareBoardWindow>(
      SignFieldObjects{*d.model, *d.look, *d.fontManager, *d.transport, *d.plane, *d.feed, *d.balls, *d.qr});
  window->setWindowTitle(tr("Lumivane Board", "share window title — the name Zoom/Meet show"));
  window->setFloating(isFloating_);
  frameMemory_ = std::make_unique<WindowFrameMemory>(*window, defaults_, QString::fromLatin1(kFrameKey));
  if (frameMemory_->restore()) {
    applyAspect(window.get());
  } else {
    // Shaped for the screen it opens on, then centred there.
    window->move(availableAreaFor(placementAnchor_).topLeft());
    applyAspect(window.get());
    placeNewWindow(*window, placementAnchor_);
  }
  connect(window.get(), &ShareBoardWindow::closed, this, &ShareWindow::windowDidClose);
  return window;
}

void ShareWindow::close() {
  setIsOpen(false);
  persist();
  if (window_) window_->close();
}

void ShareWindow::setFloating(bool floating) {
  emit willChange();
  isFloating_ = floating;
  emit didChange();
  if (window_) window_->setFloating(floating);
  persist();
}

void ShareWindow::setAspect(ShareAspect aspect) {
  emit willChange();
  aspect_ = aspect;
  emit didChange();
  applyAspect();
  persist();
}

void ShareWindow::applyAspect(ShareBoardWindow* target) {
  if (!target) target = window_.get();
  if (target) target->setAspectRatio(shareAspectRatio(aspect_));
}

void ShareWindow::persist() {
  defaults_.set(QString::fromLatin1(kOpenKey), isOpen_);
  defaults_.set(QString::fromLatin1(kFloatingKey), isFloating_);
  defaults_.set(QString::fromLatin1(kAspectKey), rawValue(aspect_));
  // On disk before the window acts on the change: a process that dies in the window's own
  // teardown must not bring back a window the user closed, nor lose one the user opened.
  defaults_.flush();
}

void ShareWindow::windowDidClose() {
  // After the close has completed; an open in between keeps the window open.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (window_ && window_->isVisible()) return;
        setIsOpen(false);
        persist();
      },
      Qt::QueuedConnection);
}

void ShareWindow::setIsOpen(bool open) {
  emit willChange();
  isOpen_ = open;
  emit didChange();
}

}  // namespace lumivane
