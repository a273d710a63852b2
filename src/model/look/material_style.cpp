/*
 * Translates a material style into display text and into the number shaders use, with one switch
 * for each and no shared state.
 */
#include "model/look/material_style.h"

namespace lumivane {

QString shortName(MaterialStyle style) {
  switch (style) {
    case MaterialStyle::classic:
      return QStringLiteral("CLASSIC");
    case MaterialStyle::component:
      return QStringLiteral("SMD");
    case MaterialStyle::ws2812b:
      return QStringLiteral("WS2812B");
    case MaterialStyle::denseSquare:
      return QStringLiteral("TILE");
    case MaterialStyle::circle:
      return QStringLiteral("CIRCLE");
    case MaterialStyle::heart:
      return QStringLiteral("HEART");
    case MaterialStyle::star:
      return QStringLiteral("STAR");
    case MaterialStyle::throughHole:
      return QStringLiteral("DOME");
    case MaterialStyle::louverMatrix:
      return QStringLiteral("MATRIX");
    case MaterialStyle::nixie:
      return QStringLiteral("NIXIE");
  }
  // With no default label above, a compiler can warn about a case left out; a value outside the
  // enumeration ends here with a null string.
  return {};
}

// Casting the enumeration would give wrong lamps: throughHole is declared at index 7 but is number
// 2 here, and circle is declared at index 4 but is number 9. A new style needs a number that no
// other case returns.
int shaderIndexInt(MaterialStyle style) {
  switch (style) {
    case MaterialStyle::classic:
      return 0;
    case MaterialStyle::component:
      return 1;
    case MaterialStyle::throughHole:
      return 2;
    case MaterialStyle::louverMatrix:
      return 3;
    case MaterialStyle::nixie:
      return 4;
    case MaterialStyle::ws2812b:
      return 5;
    case MaterialStyle::denseSquare:
      return 6;
    case MaterialStyle::heart:
      return 7;
    case MaterialStyle::star:
      return 8;
    case MaterialStyle::circle:
      return 9;
  }
  return 0;
}

}  // namespace lumivane
