#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QWindow;

namespace lumivane {

class WindowCoverWatch;

// An invisible, zero-size widget placed among a board's widgets that tells its owner whether the
// top-level window holding it can be seen: shown, not minimised, exposed and not covered whole by
// other windows (where the window system tells, see WindowCoverWatch). It reports when it enters,
// changes or leaves a window, and whenever that window is shown, hidden, minimised, restored,
// exposed, covered whole or uncovered. A report runs in a
// later turn of the event loop than the change, so the owner never runs inside a show(), hide()
// or event handler; it reads the state when it runs, and changes of one turn make one report.
// Outside any window it reports false.
//
// Main thread only.
class WindowVisibilityProbe : public QWidget {
  Q_OBJECT
 public:
  explicit WindowVisibilityProbe(std::function<void(bool visible)> onVisibility, QWidget* parent = nullptr);
  ~WindowVisibilityProbe() override;

  // Later reports go to `onVisibility`; nothing is reported now.
  void setOnVisibility(std::function<void(bool visible)> onVisibility);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void watchCurrentWindow();
  void watchWindowHandle();
  void scheduleReport();
  bool windowIsVisible() const;

  std::function<void(bool visible)> onVisibility_;
  // Its ancestors up to its window, whose reparenting may move it to another window.
  QList<QPointer<QWidget>> ancestors_;
  QPointer<QWidget> window_;
  QPointer<QWindow> windowHandle_;
  std::unique_ptr<WindowCoverWatch> coverWatch_;
  bool reportPending_ = false;
};

}  // namespace lumivane
