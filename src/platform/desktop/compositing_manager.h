#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <cstdint>
#include <functional>

namespace lumivane {

// Whether a compositing manager blends translucent windows over what lies beneath them. On X11
// one owns the "_NET_WM_CM_S<screen>" selection of the application's screen; a Wayland
// compositor always does; other window systems (Qt's offscreen one) have none. Asked anew on each
// call: a compositor may start or stop while the application runs. Main thread only.
bool compositingManagerRunning();

// Calls `onChange` in a later turn of the event loop each time a compositing manager starts or
// goes away on X11 (the compositing selection gains or loses its owner), as long as
// the watch exists: the X server tells (XFixes selection events), and the owner is asked once a
// second besides. Elsewhere the answer never changes and nothing is called. Main thread only.
class CompositingManagerWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit CompositingManagerWatch(std::function<void()> onChange, QObject* parent = nullptr);
  ~CompositingManagerWatch() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  // Tells the owner when the answer changed since the last time it was asked.
  void recheck();

  std::function<void()> onChange_;
  std::uint32_t selection_ = 0;
  std::uint32_t root_ = 0;
  bool running_ = false;
  // The type of the XFixes selection-notify event on this connection; 0 when not watching.
  std::uint8_t selectionNotifyType_ = 0;
};

}  // namespace lumivane
