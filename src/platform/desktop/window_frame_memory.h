#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace lumivane {

class Defaults;

// Keeps a top-level window's frame from one run to the next, as desktop users expect of a
// window they moved or sized: the frame (QWidget::saveGeometry, which also holds a maximised
// state) is stored under `key` once the window has rested after a move or resize, when it closes
// and when this object goes while it is shown. Main thread only.
class WindowFrameMemory : public QObject {
  Q_OBJECT
 public:
  // How long the frame must rest after a move or resize before it is stored: a drag moves the
  // window many times a second.
  static constexpr int kSaveDelayMilliseconds = 500;

  WindowFrameMemory(QWidget& window, Defaults& defaults, QString key, QObject* parent = nullptr);
  ~WindowFrameMemory() override;

  // Gives the window, not shown yet, the stored frame, kept inside the screen it lands on (that
  // screen may have gone or shrunk since). False, and the window untouched, when nothing usable
  // is stored.
  bool restore();
  void save();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  Defaults& defaults_;
  QString key_;
  QTimer saveSoon_;
};

}  // namespace lumivane
