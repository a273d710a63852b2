#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

namespace lumivane {

class WindowSystemEffects;

// The kiosk behaviour while a Board Display window is open: the pointer hides until the mouse
// moves, the screen saver and display sleep stay away, and Escape, pressed in any window of the
// application, goes to `onEscape` instead of the window; `onEscape` runs inside the key's
// delivery, so it should only schedule its work. Main thread only.
class BoardDisplayPresentation : public QObject {
  Q_OBJECT
 public:
  BoardDisplayPresentation(WindowSystemEffects& effects, std::function<void()> onEscape, QObject* parent = nullptr);
  // Lets the inhibition go; the key filter goes with the object.
  ~BoardDisplayPresentation() override;

  // Applies the presentation while a Board Display window is open and undoes it otherwise. The
  // pointer is hidden (or shown) again on every call; the idle inhibition and the key filter
  // are taken once and kept while they exist.
  void update(bool boardDisplayShown);
  // Undoes the presentation whatever is shown, until the next update finds a Board Display.
  void restore();

  bool filtersEscape() const { return filtersEscape_; }
  // The idle inhibition's cookie; 0 while none is held.
  std::uint32_t idleCookie() const { return idleCookie_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowSystemEffects& effects_;
  std::function<void()> onEscape_;
  bool filtersEscape_ = false;
  std::uint32_t idleCookie_ = 0;
};

}  // namespace lumivane
