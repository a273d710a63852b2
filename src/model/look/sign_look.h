#pragma once

#include "model/look/material_style.h"
#include "platform/observable_object.h"

namespace lumivane {

class Defaults;

// The LED material style every board of the process draws its cells in, kept across launches.
// Main thread only.
class SignLook : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kDefaultsKey = "mac-sign-material-style-v1";
  static constexpr MaterialStyle kDefaultMaterialStyle = MaterialStyle::component;

  // Restores the stored style; a missing value, or one that names no style, leaves the default.
  // Writes nothing: an unreadable value stays stored until the next style replaces it.
  explicit SignLook(Defaults& defaults, QObject* parent = nullptr);

  MaterialStyle materialStyle() const { return materialStyle_; }
  // Publishes the style and stores its raw value, also when it is unchanged.
  void setMaterialStyle(MaterialStyle style);

 private:
  Defaults& defaults_;
  MaterialStyle materialStyle_ = kDefaultMaterialStyle;
};

}  // namespace lumivane
