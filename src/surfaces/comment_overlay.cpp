/*
 * Keeps one surface per display in a map and brings that map in line with the current state. The
 * switch, the compositing watch and `scheduleSync()` all end in `sync()`, which reads everything
 * afresh, so repeating it leaves live surfaces alone. `setDependencies()` does not sync by itself:
 * a `sync()` has to follow before any window opens.
 */
#include "surfaces/comment_overlay.h"

#include "model/sign/label_text.h"
#include "platform/defaults.h"
#include "platform/desktop/window_system_effects.h"
#include "platform/media_clock.h"

#include <QLoggingCategory>
#include <QPointer>

#include <set>

Q_LOGGING_CATEGORY(lcCommentOverlay, "lumivane.overlay")

namespace lumivane {
namespace {

constexpr LabelText kNeedsCompositingText =
    QT_TRANSLATE_NOOP3("CommentOverlay", "Comments over the desktop need a compositing window manager.",
                       "Status of the desktop comment overlay when the desktop cannot show transparent windows");

}  // namespace

CommentOverlay::CommentOverlay(Defaults& defaults, Environment environment, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      environment_(std::move(environment)),
      enabled_(defaults.boolean(QString::fromLatin1(kEnabledKey)).value_or(false)) {
  if (environment_.effects == nullptr) environment_.effects = &WindowSystemEffects::shared();
  if (!environment_.mediaClock) environment_.mediaClock = &mediaTimeSeconds;
  // Without a compositing manager the windows turn the whole screen black: they close as soon as
  // it goes and open again when one starts.
  compositingWatch_ = environment_.effects->watchCompositingManager([this] {
    // While switched off or not yet attached there is no window to change, and the next `sync()`
    // asks for the compositing state itself.
    if (enabled_ && dependencies_) sync();
  });
}

CommentOverlay::~CommentOverlay() = default;

void CommentOverlay::setEnabled(bool enabled) {
  emit willChange();
  enabled_ = enabled;
  emit didChange();
  // Directly connected observers have run by now, before the value is stored and while
  // `surfaces()` and `unavailableReason()` still describe the old state.
  defaults_.set(QString::fromLatin1(kEnabledKey), enabled);
  sync();
}

void CommentOverlay::sync() {
  std::vector<ConnectedDisplay> displays = environment_.connectedDisplays();
  // A screen without a number gets no window; two reporting one number share the first's.
  std::set<std::uint32_t> listed;
  // The set is captured by reference because the algorithm may copy the predicate. Displays
  // numbered 5, 0, 5, 7 shrink to the first 5 and the 7, leaving `listed` as {5, 7} for the
  // closing pass.
  std::erase_if(displays,
                [&listed](const ConnectedDisplay& d) { return d.number == 0 || !listed.insert(d.number).second; });

  // Without a compositing manager the windows would cover the desktop in black.
  const bool attachedAndOn = enabled_ && dependencies_.has_value();
  const bool compositing = attachedAndOn && environment_.effects->hasCompositingManager();
  setUnavailableReason(attachedAndOn && !compositing ? kNeedsCompositingText.translated("CommentOverlay") : QString());
  const bool wanted = enabled_ && compositing;

  for (auto it = surfaces_.begin(); it != surfaces_.end();) {
    if (wanted && listed.contains(it->first)) {
      ++it;
      continue;
    }
    it->second->tearDown();
    it = surfaces_.erase(it);
  }
  if (!wanted) return;
  for (const ConnectedDisplay& display : displays) {
    if (surfaces_.contains(display.number)) continue;
    std::unique_ptr<OverlaySurfaceWindow> window = environment_.makeWindow(display, *environment_.effects);
    // The display gets no map entry, so the next `sync()` tries it again.
    if (!window) continue;
    auto surface = std::make_unique<OverlaySurface>(std::move(window), *dependencies_, environment_.mediaClock);
    // The surface has already drawn once in its constructor, so the window holds a configuration
    // before it is shown.
    surface->window().orderFront();
    surfaces_[display.number] = std::move(surface);
  }
}

void CommentOverlay::scheduleSync() {
  QMetaObject::invokeMethod(
      this,
      [self = QPointer<CommentOverlay>(this)] {
        if (self) self->sync();
      },
      Qt::QueuedConnection);
}

void CommentOverlay::setUnavailableReason(const QString& reason) {
  // `sync()` comes here on every run; an unchanged reason must neither log nor notify again.
  if (reason == unavailableReason_) return;
  if (!reason.isEmpty()) qCInfo(lcCommentOverlay).noquote() << reason;
  emit willChange();
  unavailableReason_ = reason;
  emit didChange();
}

}  // namespace lumivane
