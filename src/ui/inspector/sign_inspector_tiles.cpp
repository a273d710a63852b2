/*
 * Supplies what each collapsible section of the inspector shows. `sectionInputs` picks a builder
 * by kind, the builder fills in title, header value and tile list, and the flag key and column
 * count are set on its result. Building reads nothing from the sign: the state is reached through
 * closures that ask the model, the look or the balls each time they are called, so header, marks
 * and previews follow changes made anywhere. The closures hold references, so those objects and
 * the SignInspectorInputs itself have to outlive the section.
 */
#include "ui/inspector/sign_inspector_tiles.h"

#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_presets.h"
#include "platform/accessibility_settings.h"
#include "render/ball_field.h"
#include "render/board/effect_choice.h"
#include "ui/inspector/sign_inspector_inputs.h"
#include "ui/thumbnails/sign_previews.h"

#include <QCoreApplication>

namespace lumivane {
namespace {

// The texts of the inspector's sections, under the inspector's own context (a literal, so the
// translation tools find them).
QString text(const char* source, const char* comment = nullptr) {
  return QCoreApplication::translate("lumivane::SignInspector", source, comment);
}
constexpr int kSizeColumns = 3;

// The tile's board: the option preview of `value` over the sign as it stands.
std::function<BoardConfiguration()> preview(const SignInspectorInputs& inputs, OptionTile::Value value) {
  // Binds to the objects behind `inputs`, not to `inputs` itself. Both accessibility settings are
  // read at each call, so a changed setting reaches the preview at the next refresh without a new
  // tile.
  return [&model = inputs.model, &look = inputs.look, &accessibility = inputs.accessibility, value] {
    // The last argument is the time in seconds: an option's board is always that of second 0.
    return optionPreview(model, look, accessibility.reduceMotion(), accessibility.dimFlashingLights(),
                         OptionTile{value}, 0);
  };
}

InspectorSectionInputs lookSection(const SignInspectorInputs& inputs) {
  // Capturing this local reference by reference is sound: the closures bind to the SignLook it
  // refers to, not to the local name, which ends with the function. The other builders rely on the
  // same rule.
  SignLook& look = inputs.look;
  InspectorSectionInputs section;
  section.title = text("LED Shape");
  section.value = [&look] { return shortName(look.materialStyle()); };
  // Runs when the section is first opened, after this function has returned. It still reads
  // `inputs` then, which is why the caller's SignInspectorInputs has to be alive at that moment;
  // the closures of the finished tiles need only the objects behind it.
  section.tiles = [&inputs, &look] {
    std::vector<InspectorTile> tiles;
    for (MaterialStyle style : allCases<MaterialStyle>()) {
      // `style` is captured by value, so each tile keeps its own case after the loop has moved on.
      tiles.push_back({.title = shortName(style),
                       .animated = false,
                       .selected = [&look, style] { return look.materialStyle() == style; },
                       .action = [&look, style] { look.setMaterialStyle(style); },
                       .configure = preview(inputs, style)});
    }
    return tiles;
  };
  return section;
}

InspectorSectionInputs colorSection(const SignInspectorInputs& inputs) {
  SignModel& model = inputs.model;
  InspectorSectionInputs section;
  section.title = text("Color");
  section.value = [&model] { return model.colorMode().shortName(); };
  section.tiles = [&inputs, &model] {
    std::vector<InspectorTile> tiles;
    // Only the named modes get a tile. A model whose mode equals none of them leaves every tile
    // unmarked, while the header still shows that mode's short name. The closures copy `mode`,
    // because the loop's reference does not last beyond the loop.
    for (const ColorMode& mode : ColorMode::namedCases()) {
      tiles.push_back({.title = mode.shortName(),
                       .animated = false,
                       .selected = [&model, mode] { return model.colorMode() == mode; },
                       .action = [&model, mode] { model.setColorMode(mode); },
                       .configure = preview(inputs, mode)});
    }
    return tiles;
  };
  return section;
}

InspectorSectionInputs motionSection(const SignInspectorInputs& inputs) {
  SignModel& model = inputs.model;
  InspectorSectionInputs section;
  section.title = text("Motion");
  section.value = [&model] { return label(model.playbackMode()); };
  section.tiles = [&inputs, &model] {
    std::vector<InspectorTile> tiles;
    for (PlaybackMode mode : allCases<PlaybackMode>()) {
      // Only the scrolling tile may move; the other playback modes are shown as still pictures.
      tiles.push_back({.title = label(mode),
                       .animated = mode == PlaybackMode::scrolling,
                       .selected = [&model, mode] { return model.playbackMode() == mode; },
                       .action = [&model, mode] { model.setPlaybackMode(mode); },
                       .configure = preview(inputs, mode)});
    }
    return tiles;
  };
  return section;
}

InspectorSectionInputs directionSection(const SignInspectorInputs& inputs) {
  SignModel& model = inputs.model;
  InspectorSectionInputs section;
  section.title = text("Direction");
  section.value = [&model] { return label(model.scrollAxis()); };
  section.tiles = [&inputs, &model] {
    std::vector<InspectorTile> tiles;
    for (ScrollAxis axis : allCases<ScrollAxis>()) {
      // Every tile here may move, unlike in the Motion section, where just one does.
      tiles.push_back({.title = label(axis),
                       .animated = true,
                       .selected = [&model, axis] { return model.scrollAxis() == axis; },
                       .action = [&model, axis] { model.setScrollAxis(axis); },
                       .configure = preview(inputs, axis)});
    }
    return tiles;
  };
  return section;
}

InspectorSectionInputs effectSection(const SignInspectorInputs& inputs) {
  SignModel& model = inputs.model;
  // The choice in force is spread over two objects, the model's text effect and the balls. Header,
  // mark and action therefore all go through EffectChoice with both; reading the model alone would
  // show a text effect while the balls run.
  BallField& balls = inputs.balls;
  InspectorSectionInputs section;
  section.title = text("Effect");
  section.value = [&model, &balls] { return effectChoiceTitle(EffectChoice::current(model, balls)); };
  section.tiles = [&inputs, &model, &balls] {
    std::vector<InspectorTile> tiles;
    // A tile moves only for a real text effect: the balls fail the kind test, `TextEffect::none`
    // fails the second test, and any other text effect passes both. The kind is tested first, so
    // `textEffect()` is asked only of a text choice.
    for (const EffectChoice& choice : EffectChoice::allCases()) {
      // The balls replace the text effect: while they run, only their tile is selected,
      // whatever effect the model still holds.
      tiles.push_back({.title = effectChoiceTitle(choice),
                       .animated = choice.kind() == EffectChoice::Kind::text && choice.textEffect() != TextEffect::none,
                       .selected = [&model, &balls, choice] { return EffectChoice::current(model, balls) == choice; },
                       .action = [&model, &balls, choice] { EffectChoice::apply(choice, model, balls); },
                       .configure = preview(inputs, choice)});
    }
    return tiles;
  };
  return section;
}

InspectorSectionInputs sizeSection(const SignInspectorInputs& inputs) {
  SignModel& model = inputs.model;
  InspectorSectionInputs section;
  section.title = text("Size");
  // Replaces the default of two columns; `sectionInputs` leaves this value alone.
  section.columns = kSizeColumns;
  // A scale set elsewhere (the remote, a saved sign) may lie between the presets: the nearest
  // one shows, so exactly one tile is always selected.
  section.value = [&model] { return label(nearestTextSizePreset(model.textScale())); };
  // Mark and header use the same nearest-preset rule, so they agree for a scale between two
  // presets. The action writes the preset's exact value, so choosing the tile that is already
  // marked still moves an in-between scale onto the preset.
  section.tiles = [&inputs, &model] {
    std::vector<InspectorTile> tiles;
    for (TextSizePreset preset : allCases<TextSizePreset>()) {
      tiles.push_back({.title = label(preset),
                       .animated = false,
                       .selected = [&model, preset] { return nearestTextSizePreset(model.textScale()) == preset; },
                       .action = [&model, preset] { model.setTextScale(presetValue(preset)); },
                       .configure = preview(inputs, preset)});
    }
    return tiles;
  };
  return section;
}

}  // namespace

// The strings are the names under which the open state is stored. Changing one loses the state
// saved under the old name, and the section then counts as open, as it does for any flag that is
// not stored.
QString sectionFlagKey(InspectorSectionKind kind) {
  switch (kind) {
    case InspectorSectionKind::look:
      return QStringLiteral("macSection.look");
    case InspectorSectionKind::color:
      return QStringLiteral("macSection.color");
    case InspectorSectionKind::motion:
      return QStringLiteral("macSection.motion");
    case InspectorSectionKind::direction:
      return QStringLiteral("macSection.direction");
    case InspectorSectionKind::effect:
      return QStringLiteral("macSection.effect");
    case InspectorSectionKind::size:
      return QStringLiteral("macSection.size");
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind is left out.
  return {};
}

InspectorSectionInputs sectionInputs(InspectorSectionKind kind, const SignInspectorInputs& inputs, int columns) {
  InspectorSectionInputs section;
  switch (kind) {
    case InspectorSectionKind::look:
      section = lookSection(inputs);
      break;
    case InspectorSectionKind::color:
      section = colorSection(inputs);
      break;
    case InspectorSectionKind::motion:
      section = motionSection(inputs);
      break;
    case InspectorSectionKind::direction:
      section = directionSection(inputs);
      break;
    case InspectorSectionKind::effect:
      section = effectSection(inputs);
      break;
    case InspectorSectionKind::size:
      section = sizeSection(inputs);
      break;
  }
  // Has to follow the switch: each case assigns a whole new InspectorSectionInputs, which would
  // wipe out a key or column count set earlier.
  section.flagKey = sectionFlagKey(kind);
  // With `columns` 2, for example, Color gets two columns and Size keeps its three.
  if (kind != InspectorSectionKind::size) section.columns = columns;
  return section;
}

QString effectChoiceTitle(const EffectChoice& choice) {
  if (choice.kind() == EffectChoice::Kind::bouncingBalls) {
    return text("Bouncing Balls", "Ambient board effect: roaming balls");
  }
  return label(choice.textEffect());
}

}  // namespace lumivane
