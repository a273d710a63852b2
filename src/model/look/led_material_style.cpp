/*
 * Gives each LED material style its fixed badge text and its shader number, through two
 * independent switches.
 */
#include "model/look/led_material_style.h"

namespace lumivane {

// Several texts differ from the case name: component shows "SMD", denseSquare "TILE" and
// throughHole "DOME". They are for display and cannot serve as the stored name.
QString shortName(LEDMaterialStyle style) {
  switch (style) {
    case LEDMaterialStyle::classic:
      return QStringLiteral("CLASSIC");
    case LEDMaterialStyle::component:
      return QStringLiteral("SMD");
    case LEDMaterialStyle::ws2812b:
      return QStringLiteral("WS2812B");
    case LEDMaterialStyle::denseSquare:
      return QStringLiteral("TILE");
    case LEDMaterialStyle::circle:
      return QStringLiteral("CIRCLE");
    case LEDMaterialStyle::heart:
      return QStringLiteral("HEART");
    case LEDMaterialStyle::star:
      return QStringLiteral("STAR");
    case LEDMaterialStyle::throughHole:
      return QStringLiteral("DOME");
    case LEDMaterialStyle::louverMatrix:
      return QStringLiteral("MATRIX");
    case LEDMaterialStyle::nixie:
      return QStringLiteral("NIXIE");
  }
  // Reached only by a value outside the listed cases, which gets a null string.
  return {};
}

// These numbers must agree with the shaders, so an existing one cannot be changed here alone.
// Unlisted values fall back to 0, the number of classic.
int shaderIndexInt(LEDMaterialStyle style) {
  switch (style) {
    case LEDMaterialStyle::classic:
      return 0;
    case LEDMaterialStyle::component:
      return 1;
    case LEDMaterialStyle::throughHole:
      return 2;
    case LEDMaterialStyle::louverMatrix:
      return 3;
    case LEDMaterialStyle::nixie:
      return 4;
    case LEDMaterialStyle::ws2812b:
      return 5;
    case LEDMaterialStyle::denseSquare:
      return 6;
    case LEDMaterialStyle::heart:
      return 7;
    case LEDMaterialStyle::star:
      return 8;
    case LEDMaterialStyle::circle:
      return 9;
  }
  return 0;
}

}  // namespace lumivane
