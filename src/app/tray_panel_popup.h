#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace lumivane {

// Where a popup of `size` opens from the tray: against the icon's `anchor` (below it when the
// icon is in the upper half of the screen, above it otherwise, its leading edge on the icon's),
// or at `pointer` when the tray tells no icon geometry; moved as little as needed to lie
// within `available`.
QPoint trayPopupPosition(QSize size, QRect anchor, QPoint pointer, QRect available);

// The tray's panel in a frameless popup window: the icon toggles it, and like any popup it
// closes on a click elsewhere. Main thread only.
class TrayPanelPopup : public QWidget {
  Q_OBJECT
 public:
  // Takes `panel` into the popup.
  explicit TrayPanelPopup(QWidget* panel);

  // Opens the popup against `anchor` (the tray icon's geometry; empty when the tray tells
  // none, then at the pointer), or closes it while it is open.
  void toggle(QRect anchor);
  // Opens it (again) in place.
  void open(QRect anchor);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  // Since the popup last closed. A click on the tray icon first closes the open popup, as a click
  // outside it, and then reports itself to the icon: that click must not open it again.
  QElapsedTimer sinceClosed_;
};

}  // namespace lumivane
