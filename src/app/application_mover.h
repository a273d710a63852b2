#pragma once

namespace lumivane {

// Offers to move the application to where installed programs live when it runs from elsewhere
// (a download folder, for example). This build makes no offer yet: a program started from its
// build or unpacked folder simply runs there. One instance per process. Main thread only.
class ApplicationMover {
 public:
  static ApplicationMover& shared();

  // Asks the user, when the program's location calls for it, whether to move it. Never asks yet.
  void offerMoveIfNeeded();
  int offerCount() const { return offerCount_; }

 private:
  int offerCount_ = 0;
};

}  // namespace lumivane
