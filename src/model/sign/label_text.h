#pragma once

#include "platform/localization.h"

#include <QString>
#include <QtGlobal>

namespace lumivane {

// English text and translator comment of one label, written with QT_TRANSLATE_NOOP3 so the
// translation tools find it. The comment also tells apart equal English texts (the
// overlay's "Off" and the text effect's "Off").
struct LabelText {
  const char* source;
  const char* comment;

  QString translated(const char* context) const { return Localization::text(context, source, comment); }
};

}  // namespace lumivane
