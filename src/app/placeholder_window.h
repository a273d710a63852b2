#pragma once

#include <QMainWindow>

namespace lumivane {

// The window shown until the board and the main window exist: the sign's first message
// on a dark panel.
class PlaceholderWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit PlaceholderWindow(QWidget* parent = nullptr);
};

}  // namespace lumivane
