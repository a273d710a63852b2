/*
 * Hands the application's shared objects to the sign windows, the share window and the comment
 * overlay, then brings each up to date. Every surface gets its dependencies before the call that
 * opens or lays it out. On a repeated run the dependencies are set again, but an existing screen
 * observer is kept.
 */
#include "app/launch_task.h"

#include "app/application_mover.h"
#include "app/lumivane_app.h"
#include "platform/desktop/screen_parameters_observer.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"

#include <QPointer>

namespace lumivane {

void runLaunchTask(LumivaneApp& app) {
  if (app.isRunningUnitTests()) return;

  ApplicationMover::shared().offerMoveIfNeeded();

  // These accessors also build what is made on first use, such as the transport, plane and balls,
  // so the sign windows and the share window work on the same instances.
  const SurfaceDependencies surfaceDependencies{.model = &app.danmaku(),
                                                .look = &app.look(),
                                                .transport = &app.transport(),
                                                .plane = &app.plane(),
                                                .feed = &app.comments(),
                                                .balls = &app.balls(),
                                                .qr = &app.qr(),
                                                .fontManager = &app.fontManager()};
  SignWindows& windows = app.windows();
  windows.setDependencies(surfaceDependencies);
  if (!windows.screenObserver()) {
    // The QPointer turns null when the windows object is destroyed, so a late display change does
    // nothing instead of reaching a dead object.
    windows.setScreenObserver(std::make_unique<ScreenParametersObserver>([target = QPointer<SignWindows>(&windows)] {
      if (target) target->scheduleReconcile();
    }));
  }
  windows.reconcile();

  ShareWindow& share = app.share();
  share.setDependencies(surfaceDependencies);
  if (share.wasOpenAtLastQuit()) share.open();

  CommentOverlay& overlay = app.commentOverlay();
  overlay.setDependencies(CommentOverlayDependencies{.feed = &app.comments(),
                                                     .model = &app.danmaku(),
                                                     .look = &app.look(),
                                                     .fontManager = &app.fontManager(),
                                                     .transport = &app.transport()});
  if (!overlay.screenObserver()) {
    overlay.setScreenObserver(std::make_unique<ScreenParametersObserver>([target = QPointer<CommentOverlay>(&overlay)] {
      if (target) target->scheduleSync();
    }));
  }
  // This first sync runs directly; display changes go through scheduleSync().
  overlay.sync();
}

}  // namespace lumivane
