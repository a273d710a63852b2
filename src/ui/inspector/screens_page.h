#pragma once

#include "surfaces/sign_windows.h"

#include <QWidget>

#include <vector>

class QPushButton;
class QVBoxLayout;

namespace lumivane {

class DisplayRoleRow;

// The screens page of the surfaces panel: a row per display of the display manager (connected
// ones, then designated ones that are not), each with a picker of its role, and the button that
// gives the desktop its controls back. Follows the manager's changes; the rows are made anew
// only when the displays listed change. Main thread only.
class ScreensPage : public QWidget {
  Q_OBJECT
 public:
  explicit ScreensPage(SignWindows& windows, QWidget* parent = nullptr);

  const std::vector<DisplayRoleRow*>& rows() const { return rows_; }
  QPushButton* restoreButton() const { return restore_; }

 private:
  void refresh();
  void rebuildRows();

  SignWindows& windows_;
  QVBoxLayout* rowsLayout_;
  std::vector<DisplayRoleRow*> rows_;
  QPushButton* restore_;
};

}  // namespace lumivane
