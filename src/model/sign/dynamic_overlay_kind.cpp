/*
 * Gives overlay kinds their translated labels and reads them back from stored JSON.
 */
#include "model/sign/dynamic_overlay_kind.h"

#include "model/sign/label_text.h"

namespace lumivane {
namespace {

// Rows follow the enum's case order, because label() indexes them with caseIndex; a new kind needs
// its row at the same position.
constexpr LabelText kLabels[] = {
    QT_TRANSLATE_NOOP3("DynamicOverlayKind", "Off", "Overlay kind: none"),
    QT_TRANSLATE_NOOP3("DynamicOverlayKind", "Clock", "Overlay kind: clock"),
    QT_TRANSLATE_NOOP3("DynamicOverlayKind", "Number", "Overlay kind: number"),
    QT_TRANSLATE_NOOP3("DynamicOverlayKind", "Countdown", "Overlay kind: countdown timer"),
    QT_TRANSLATE_NOOP3("DynamicOverlayKind", "Stopwatch", "Overlay kind: stopwatch"),
};

}  // namespace

QString label(DynamicOverlayKind kind) { return kLabels[caseIndex(kind)].translated("DynamicOverlayKind"); }

DynamicOverlayKind decodeDynamicOverlayKind(const Json& json) {
  // Tested first because get_ref on a non-string would throw the JSON library's own exception, not
  // a DecodingError.
  if (!json.is_string()) throw DecodingError::typeMismatch("overlay kind expects a string");
  return fromRawValue<DynamicOverlayKind>(json.get_ref<const std::string&>()).value_or(DynamicOverlayKind::none);
}

}  // namespace lumivane
