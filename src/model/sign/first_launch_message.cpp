#include "model/sign/first_launch_message.h"

#include "model/sign/label_text.h"
#include "model/sign/live_state.h"
#include "model/sign/sign_model.h"

namespace lumivane {
namespace {

constexpr LabelText kFirstLaunchText =
    QT_TRANSLATE_NOOP3("FirstLaunchMessage", "Click Me!", "First-launch sign text — clicking the board edits it");

}  // namespace

void seedFirstLaunchMessage(SignModel& model, Defaults& defaults) {
  if (LiveState::load(defaults).has_value()) return;
  // Whatever the caller had set is put back afterwards, not forced off.
  const bool reportsWereSuppressed = model.suppressEditReports;
  model.suppressEditReports = true;
  model.submit(kFirstLaunchText.translated("FirstLaunchMessage"));
  model.suppressEditReports = reportsWereSuppressed;
}

}  // namespace lumivane
