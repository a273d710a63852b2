/*
 * Turns an effect value into a stage effect, either by looking up its non-empty "ref" in a fixed
 * table or by parsing the value itself.
 */
#include "effects/led_work_template_effect_refs.h"

namespace lumivane {

// The base class is initialised before ref_, so the message is built before ref is moved away.
LEDWorkTemplateEffectRefs::Failure::Failure(std::string ref)
    : std::runtime_error("unknown effect reference " + ref), ref_(std::move(ref)) {}

const std::map<std::string, LEDStageEffect>& LEDWorkTemplateEffectRefs::registry() {
  static const std::map<std::string, LEDStageEffect> refs{{kNagaokaRef, LEDStageEffect::nagaoka()}};
  return refs;
}

LEDStageEffect LEDWorkTemplateEffectRefs::decodeEffect(const Json& effect) {
  if (effect.is_object()) {
    const auto ref = effect.find("ref");
    // The string test must precede get_ref, which throws on a value of another type.
    if (ref != effect.end() && ref->is_string() && !ref->get_ref<const std::string&>().empty()) {
      const auto& id = ref->get_ref<const std::string&>();
      const auto& refs = registry();
      if (const auto found = refs.find(id); found != refs.end()) return found->second;
      throw Failure(id);
    }
  }
  return LEDStageEffect::fromJson(effect);
}

}  // namespace lumivane
