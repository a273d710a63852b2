#pragma once

#include "surfaces/share_window.h"

#include <QWidget>

class QCheckBox;
class QComboBox;

namespace lumivane {

// The meeting page of the surfaces panel: the share window opened and closed, kept on top or
// not, and its aspect. Follows the share window's changes, a window closed by other means
// included. Main thread only.
class MeetingPage : public QWidget {
  Q_OBJECT
 public:
  // The aspects in the picker's order.
  static constexpr ShareAspect kAspects[] = {ShareAspect::free, ShareAspect::wide, ShareAspect::standard,
                                             ShareAspect::square};

  explicit MeetingPage(ShareWindow& share, QWidget* parent = nullptr);

  QCheckBox* shareToggle() const { return shareToggle_; }
  QCheckBox* keepOnTop() const { return keepOnTop_; }
  QComboBox* aspectPicker() const { return aspect_; }

 private:
  void refresh();

  ShareWindow& share_;
  QCheckBox* shareToggle_;
  QCheckBox* keepOnTop_;
  QComboBox* aspect_;
};

}  // namespace lumivane
