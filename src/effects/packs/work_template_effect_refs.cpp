/*
 * Resolves the effect of a work slot's choice option, by registry lookup for a non-empty "ref" and
 * by full parsing otherwise.
 */
#include "effects/packs/work_template_effect_refs.h"

namespace lumivane {

WorkTemplateEffectRefs::Failure::Failure(std::string ref)
    : std::runtime_error("unknown effect reference " + ref), ref_(std::move(ref)) {}

const std::map<std::string, StageEffect>& WorkTemplateEffectRefs::registry() {
  // A function-local static is initialised once even when several threads arrive together, and the
  // returned reference stays valid afterwards.
  static const std::map<std::string, StageEffect> refs{{kNagaokaRef, StageEffect::nagaoka()}};
  return refs;
}

StageEffect WorkTemplateEffectRefs::decodeEffect(const Json& effect) {
  if (effect.is_object()) {
    const auto ref = effect.find("ref");
    if (ref != effect.end() && ref->is_string() && !ref->get_ref<const std::string&>().empty()) {
      const auto& id = ref->get_ref<const std::string&>();
      const auto& refs = registry();
      // The entry is returned as a copy, so changing it leaves the registry alone. Other keys
      // beside "ref" are ignored.
      if (const auto found = refs.find(id); found != refs.end()) return found->second;
      throw Failure(id);
    }
  }
  return StageEffect::fromJson(effect);
}

}  // namespace lumivane
