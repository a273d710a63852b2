/*
 * Restores the material style from the defaults at construction, then announces and stores each
 * later choice.
 */
#include "model/look/sign_look.h"

#include "platform/defaults.h"

namespace lumivane {

SignLook::SignLook(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  if (const auto stored = defaults_.string(QString::fromLatin1(kDefaultsKey))) {
    if (const auto style = fromRawValue<MaterialStyle>(stored->toStdString())) materialStyle_ = *style;
  }
}

void SignLook::setMaterialStyle(MaterialStyle style) {
  // Listeners to willChange still read the old style; those to didChange read the new one, before
  // it is stored.
  emit willChange();
  materialStyle_ = style;
  emit didChange();
  defaults_.set(QString::fromLatin1(kDefaultsKey), QString::fromLatin1(rawValue(style)));
}

}  // namespace lumivane
