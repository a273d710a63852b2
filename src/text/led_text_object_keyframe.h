#pragma once

namespace lumivane {

// Where an LED object layer stands at a moment: its centre as fractions of the canvas (0 to 1
// from the top-left), its scale and rotation.
struct LEDTextObjectKeyframe {
  double t = 0;  // seconds into the scene
  double centerX = 0.5;
  double centerY = 0.5;
  double scale = 1;
  double rotation = 0;  // radians

  friend bool operator==(const LEDTextObjectKeyframe&, const LEDTextObjectKeyframe&) = default;
};

}  // namespace lumivane
