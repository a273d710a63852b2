#pragma once

#include "ui/inspector/sign_inspector_section.h"

namespace lumivane {

class EffectChoice;
struct SignInspectorInputs;

// The sign inspector's collapsible sections, each remembered open or closed under its own key.
enum class InspectorSectionKind { look, color, motion, direction, effect, size };

// "macSection.look", ".color", ".motion", ".direction", ".effect", ".size".
QString sectionFlagKey(InspectorSectionKind kind);

// The section's title, header value and option tiles over the inspector's objects: each tile
// shows the sign with only its own value changed, is selected while that value is in force,
// and sets it through the objects' own operation. The Size section has three columns, the
// others `columns`.
InspectorSectionInputs sectionInputs(InspectorSectionKind kind, const SignInspectorInputs& inputs, int columns);

// "Bouncing Balls" for the balls, else the text effect's label.
QString effectChoiceTitle(const EffectChoice& choice);

}  // namespace lumivane
