#pragma once

#include "text/device_fonts.h"

#include <QString>

#include <vector>

namespace lumivane {

class SignModel;
class SignLook;

// The option forms of the remote control page. Every choice button but the current one carries
// the class "secondary outline" (Pico's outlined button), so the current one stands out.

// One choice of an option group: the form value sent, the label shown, whether it is current.
struct OptionTile {
  QString value;
  QString label;
  bool selected = false;
};

// A form posting to "/opt" with one button per tile, named `field`, in a grid.
QString optionGridHTML(const QString& field, const std::vector<OptionTile>& tiles);

// The tiles of each group, with the model's (or the look store's) current value selected. Size
// and speed mark the preset nearest to the current number, ties going to the smaller one.
std::vector<OptionTile> lookTiles(const SignLook& look);
std::vector<OptionTile> colorTiles(const SignModel& model);
std::vector<OptionTile> sizeTiles(const SignModel& model);
std::vector<OptionTile> modeTiles(const SignModel& model);
std::vector<OptionTile> speedTiles(const SignModel& model);
std::vector<OptionTile> directionTiles(const SignModel& model);
std::vector<OptionTile> effectTiles(const SignModel& model);

// A form posting one template text to "/msg"; current when it is exactly the model's message.
QString templateButtonHTML(const QString& text, const SignModel& model);

// The font select: "system" (labelled `systemFontLabel`, selected unless the model names a
// device face), then the installed faces grouped by family in code-point order.
QString fontSelectHTML(const SignModel& model, const QString& systemFontLabel,
                       const std::vector<DeviceFonts::Face>& installedFaces);

// The motion tab after the mode tiles: speed, direction and mirror while scrolling; the effect
// tiles while still.
QString motionOptionsHTML(const SignModel& model);

// The whole time tab: clock and off, countdowns, stopwatch, number; the seconds switch while the
// clock shows; pause, resume and reset while a timer runs the overlay.
QString timeControlsHTML(const SignModel& model);

}  // namespace lumivane
