#pragma once

#include "model/look/material_style.h"
#include "model/look/recipe_color_mode.h"

#include <QString>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// A value for a recipe slot: text, an LED colour, a number or an LED look. The declaration
// order of the kinds is the order of the slot kinds.
struct RecipeSlotValue {
  std::variant<QString, RecipeColorMode, double, MaterialStyle> value;

  static RecipeSlotValue text(QString text) { return {std::move(text)}; }
  static RecipeSlotValue color(RecipeColorMode color) { return {color}; }
  static RecipeSlotValue number(double number) { return {number}; }
  static RecipeSlotValue look(MaterialStyle look) { return {look}; }

  // The payload of that kind, or null.
  const QString* textValue() const { return std::get_if<QString>(&value); }
  const RecipeColorMode* colorValue() const { return std::get_if<RecipeColorMode>(&value); }
  const double* numberValue() const { return std::get_if<double>(&value); }
  const MaterialStyle* lookValue() const { return std::get_if<MaterialStyle>(&value); }

  friend bool operator==(const RecipeSlotValue&, const RecipeSlotValue&) = default;
};

// Slot values by slot id: live values, a scene's stored values, or the resolved table.
using RecipeSlotValues = std::map<std::string, RecipeSlotValue>;

// A typed input of a recipe with its default and the rules a live value must meet.
struct RecipeSlot {
  struct Text {
    std::string id;
    QString defaultValue;
    qsizetype maxLength = 0;  // characters (grapheme clusters)

    friend bool operator==(const Text&, const Text&) = default;
  };
  struct Color {
    std::string id;
    RecipeColorMode defaultValue;
    std::vector<RecipeColorMode> options;  // empty: no live colour is accepted

    friend bool operator==(const Color&, const Color&) = default;
  };
  struct Number {
    std::string id;
    double defaultValue = 0;
    double min = 0;
    double max = 0;

    friend bool operator==(const Number&, const Number&) = default;
  };
  struct Look {
    std::string id;
    MaterialStyle defaultValue = MaterialStyle::classic;
    std::vector<MaterialStyle> options;  // empty: no live look is accepted

    friend bool operator==(const Look&, const Look&) = default;
  };

  std::variant<Text, Color, Number, Look> kind;

  const std::string& id() const;
  // The default as a value of the slot's kind.
  RecipeSlotValue defaultValue() const;
  // Whether a live value may replace the slot's value: the same kind, and a text of at most
  // `maxLength` characters, a colour or look among the options, or a finite number within
  // min...max (both included). Defaults and a scene's stored values are never judged.
  bool accepts(const RecipeSlotValue& value) const;

  friend bool operator==(const RecipeSlot&, const RecipeSlot&) = default;
};

// A link from a slot to what its value changes in the scene.
struct RecipeBinding {
  // The value's source: always a slot, by id.
  struct Source {
    std::string slotID;

    friend bool operator==(const Source&, const Source&) = default;
  };

  // The text of one text primitive.
  struct PrimitiveText {
    std::string primitiveID;

    friend bool operator==(const PrimitiveText&, const PrimitiveText&) = default;
  };
  struct SceneColor {
    friend bool operator==(const SceneColor&, const SceneColor&) = default;
  };
  struct SceneLook {
    friend bool operator==(const SceneLook&, const SceneLook&) = default;
  };
  struct TimelinePlaybackRate {
    friend bool operator==(const TimelinePlaybackRate&, const TimelinePlaybackRate&) = default;
  };
  using Target = std::variant<PrimitiveText, SceneColor, SceneLook, TimelinePlaybackRate>;

  Source source;
  Target target;

  friend bool operator==(const RecipeBinding&, const RecipeBinding&) = default;
};

}  // namespace lumivane
