#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace lumivane {

// A row with a small switch and its title beside it, bound through a getter and a setter. The
// title wraps instead of being cut and the row takes the full width. Main thread only.
class PaneSwitch : public QWidget {
  Q_OBJECT
 public:
  PaneSwitch(const QString& title, std::function<bool()> isOn, std::function<void(bool)> setIsOn,
             QWidget* parent = nullptr);

  // Shows the bound value; call it when the value changes elsewhere.
  void refresh();

  QCheckBox* box() const { return box_; }
  QLabel* label() const { return label_; }

 private:
  std::function<bool()> isOn_;
  std::function<void(bool)> setIsOn_;
  QCheckBox* box_;
  QLabel* label_;
};

}  // namespace lumivane
