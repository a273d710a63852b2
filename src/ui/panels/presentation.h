#pragma once

#include "platform/observable_object.h"

namespace lumivane {

// Whether the main window shows the board alone, without its toolbar, columns and editing
// controls. Never stored: every launch starts with it off. Main thread only.
class Presentation : public ObservableObject {
  Q_OBJECT
 public:
  using ObservableObject::ObservableObject;

  bool isOn() const { return isOn_; }
  // Every write is announced, also one that keeps the value.
  void setIsOn(bool on);

 private:
  bool isOn_ = false;
};

}  // namespace lumivane
