#include "app/application_mover.h"

namespace lumivane {

ApplicationMover& ApplicationMover::shared() {
  static ApplicationMover mover;
  return mover;
}

void ApplicationMover::offerMoveIfNeeded() {
  // There is no move to offer yet; the launch only records that it looked.
  ++offerCount_;
}

}  // namespace lumivane
