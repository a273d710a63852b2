#pragma once

#include <QWidget>

namespace lumivane {

// Stands in a column for a panel that is not built yet: named after the panel (its object
// name), it shows the panel's title, "Coming soon" and empty muted rows taller than a column,
// so that scrolling can be tried where the panel will scroll. It has no controls.
class PanelPlaceholder : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kRowCount = 24;
  static constexpr int kRowHeight = 40;

  PanelPlaceholder(const QString& panelName, const QString& title, QWidget* parent = nullptr);
};

}  // namespace lumivane
