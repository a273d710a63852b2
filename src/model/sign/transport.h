#pragma once

#include "platform/observable_object.h"

namespace lumivane {

// The play/pause switch shared by every board surface: while paused, every board holds its
// animation still. Not stored, so every launch starts playing. Main thread only.
class Transport : public ObservableObject {
  Q_OBJECT
 public:
  using ObservableObject::ObservableObject;

  bool isPaused() const { return isPaused_; }
  // Every write is announced, also one that keeps the value.
  void setPaused(bool paused);

 private:
  bool isPaused_ = false;
};

}  // namespace lumivane
