#include "ui/panels/disclosure_arrow.h"

#include <QToolButton>

namespace lumivane {

void showDisclosureArrow(QToolButton& button, bool open) {
  // The style draws the arrow type as given, unmirrored.
  const Qt::ArrowType closed = button.isRightToLeft() ? Qt::LeftArrow : Qt::RightArrow;
  button.setArrowType(open ? Qt::DownArrow : closed);
}

}  // namespace lumivane
