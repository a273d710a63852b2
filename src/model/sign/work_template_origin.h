#pragma once

#include "model/json/json_reading.h"

#include <QString>

#include <cstdint>

namespace lumivane {

// The template a sign was made from; carried from one live state to the next.
struct WorkTemplateOrigin {
  QString templateId;
  std::int64_t templateVersion = 0;

  Json toJson() const { return Json{{"templateId", templateId.toStdString()}, {"templateVersion", templateVersion}}; }

  // Both keys are required.
  static WorkTemplateOrigin fromJson(const Json& json) {
    using namespace json_reading;
    return {QString::fromStdString(requiredValue(optionalString(json, "templateId"), "templateId")),
            requiredValue(optionalInteger(json, "templateVersion"), "templateVersion")};
  }

  friend bool operator==(const WorkTemplateOrigin&, const WorkTemplateOrigin&) = default;
};

}  // namespace lumivane
