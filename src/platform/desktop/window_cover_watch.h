#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <functional>

namespace lumivane {

// Whether other windows cover a shown window whole, so that nothing it draws can be seen. Only
// an X11 server drawing without a compositing manager tells this (a window's visibility
// events); under a compositor, which keeps every window's picture, and on any other window
// system, a window is never covered. Follows the window across hides and a new native window.
// `onChange` runs each time the answer changes, from inside the event that changed it. Main
// thread only.
class WindowCoverWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  WindowCoverWatch(QWindow& window, std::function<void()> onChange, QObject* parent = nullptr);
  ~WindowCoverWatch() override;

  bool isCoveredWhole() const { return covered_; }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asks the X server for the window's visibility events, keeping the events Qt asked for.
  void watchNativeWindow();
  void setCovered(bool covered);

  QPointer<QWindow> window_;
  std::function<void()> onChange_;
  std::uint32_t native_ = 0;
  bool covered_ = false;
};

}  // namespace lumivane
