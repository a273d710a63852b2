#pragma once

#include "surfaces/display_role.h"
#include "surfaces/sign_windows.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;

namespace lumivane {

// One display of the surfaces panel: its name, the title of its role (or that it is not
// connected) and a picker of its role, disabled while the display is not connected. The picker
// reports only the user's choices. Main thread only.
class DisplayRoleRow : public QWidget {
  Q_OBJECT
 public:
  DisplayRoleRow(const SignWindows::ScreenRow& row, DisplayRole role,
                 std::function<void(DisplayRole, std::uint32_t)> pick, QWidget* parent = nullptr);

  // Shows the display as it is now; the row stays the one of the same display number.
  void setRow(const SignWindows::ScreenRow& row, DisplayRole role);

  std::uint32_t display() const { return display_; }
  QLabel* nameLabel() const { return name_; }
  QLabel* subtitle() const { return subtitle_; }
  QComboBox* picker() const { return picker_; }

 private:
  std::uint32_t display_;
  QLabel* name_;
  QLabel* subtitle_;
  QComboBox* picker_;
};

}  // namespace lumivane
