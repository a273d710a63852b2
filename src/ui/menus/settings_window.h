#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;

namespace lumivane {

class AccessibilitySettings;
class SignModel;
class SignLook;

// The settings window: a short form over the shared objects. The overlay, the clock's seconds
// (shown only while the overlay is the clock), the look, and the application's own
// accessibility switches, which stand in for the desktop's (Linux desktops share none). It keeps
// no state: every change goes through the objects' setters, which store it, and every change of
// the objects shows at once. Main thread only.
class SettingsWindow : public QWidget {
  Q_OBJECT
 public:
  // The form's width where its rows fit in it; a language whose labels need more widens it.
  static constexpr int kFormWidth = 320;

  SettingsWindow(SignModel& model, SignLook& look, AccessibilitySettings& accessibility, QWidget* parent = nullptr);

  QFormLayout& form() const { return *form_; }
  QComboBox& overlayPicker() const { return *overlay_; }
  QCheckBox& secondsToggle() const { return *seconds_; }
  QComboBox& lookPicker() const { return *look_; }
  QCheckBox& reduceMotionToggle() const { return *reduceMotion_; }
  QCheckBox& increaseContrastToggle() const { return *increaseContrast_; }
  QCheckBox& dimFlashingLightsToggle() const { return *dimFlashingLights_; }

 private:
  // Shows the objects' current values; the controls' own signals stay quiet meanwhile.
  void refresh();

  SignModel& model_;
  SignLook& lookStore_;
  AccessibilitySettings& accessibility_;
  QFormLayout* form_ = nullptr;
  QComboBox* overlay_ = nullptr;
  QCheckBox* seconds_ = nullptr;
  QComboBox* look_ = nullptr;
  QCheckBox* reduceMotion_ = nullptr;
  QCheckBox* increaseContrast_ = nullptr;
  QCheckBox* dimFlashingLights_ = nullptr;
};

}  // namespace lumivane
