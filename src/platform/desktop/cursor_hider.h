#pragma once

#include <QObject>
#include <QPoint>

namespace lumivane {

// Hides the pointer over the application's windows until the mouse next moves. The blank
// cursor is one override cursor, pushed once and popped once: asking again while hidden
// changes nothing, and a move shows the pointer until the next request. Main thread only.
class CursorHider : public QObject {
 public:
  CursorHider() = default;
  ~CursorHider() override;

  // true hides the pointer (again, after a move showed it); false shows it and stops watching.
  void setHidden(bool hidden);
  bool isHidden() const { return hidden_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show();

  bool hidden_ = false;
  // Where the pointer was when it was hidden: Qt sends moves of its own when a window appears
  // under a pointer at rest, and those must not bring it back.
  QPoint restingPosition_;
};

}  // namespace lumivane
