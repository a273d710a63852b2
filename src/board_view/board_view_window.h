#pragma once

#include <QWindow>

#include <functional>

namespace lumivane {

// The native window a board view draws in, embedded in the view through a window container: a
// board frame reaches the screen with one buffer swap, not through the widgets' composition,
// which would copy the whole view again every frame. It passes input through to the widgets
// under it and only reports to its view.
//
// Main thread only.
class BoardViewWindow final : public QWindow {
 public:
  BoardViewWindow();

  // Exposed, newly or again: whatever it showed is gone.
  std::function<void()> onExpose;
  // Its native surface is about to go: no context may stay current on it.
  std::function<void()> onSurfaceAboutToBeDestroyed;

 protected:
  void exposeEvent(QExposeEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace lumivane
