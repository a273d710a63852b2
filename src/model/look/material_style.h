#pragma once

#include "model/json/raw_enum.h"

#include <QString>

namespace lumivane {

// The lamp look of every LED cell.
enum class MaterialStyle {
  classic,
  component,
  ws2812b,
  denseSquare,
  circle,
  heart,
  star,
  throughHole,
  louverMatrix,
  nixie
};

template <>
struct RawEnumCases<MaterialStyle> {
  using E = MaterialStyle;
  static constexpr std::array cases = {
      std::pair{E::classic, "classic"},
      std::pair{E::component, "component"},
      std::pair{E::ws2812b, "ws2812b"},
      std::pair{E::denseSquare, "denseSquare"},
      std::pair{E::circle, "circle"},
      std::pair{E::heart, "heart"},
      std::pair{E::star, "star"},
      std::pair{E::throughHole, "throughHole"},
      std::pair{E::louverMatrix, "louverMatrix"},
      std::pair{E::nixie, "nixie"},
  };
};

// Upper-case badge and menu text; not translated.
QString shortName(MaterialStyle style);

// The lamp model number the board shaders switch on. Not the declaration index: the
// shaders number the lamps in the order they were added.
int shaderIndexInt(MaterialStyle style);
inline float shaderIndex(MaterialStyle style) { return static_cast<float>(shaderIndexInt(style)); }

}  // namespace lumivane
