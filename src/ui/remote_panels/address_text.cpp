#include "ui/remote_panels/address_text.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace lumivane {

AddressText::AddressText(QWidget* parent) : QTextEdit(parent) {
  setReadOnly(true);
  setAcceptRichText(false);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setContextMenuPolicy(Qt::DefaultContextMenu);
  // Drawn like the labels around it, with no field behind it; the text takes their colour from
  // the style of the panel it stands in.
  setStyleSheet(QStringLiteral("QTextEdit { background: transparent; border: none; }"));
  viewport()->setAutoFillBackground(false);
  setAutoFillBackground(false);
  document()->setDocumentMargin(0);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void AddressText::setAddress(const QString& address) {
  if (toPlainText() == address) return;
  setPlainText(address);
  updateGeometry();
}

int AddressText::heightForWidth(int width) const {
  // Measured on a copy: the shown document keeps the width it is laid out at.
  std::unique_ptr<QTextDocument> measure(document()->clone());
  measure->setTextWidth(std::max(1, width - 2 * frameWidth()));
  return static_cast<int>(std::ceil(measure->size().height())) + 2 * frameWidth();
}

QSize AddressText::sizeHint() const {
  const int width = std::min(fontMetrics().horizontalAdvance(toPlainText()) + 4, 280);
  return {width, heightForWidth(width)};
}

QSize AddressText::minimumSizeHint() const { return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()}; }

void AddressText::resizeEvent(QResizeEvent* event) {
  QTextEdit::resizeEvent(event);
  const int wanted = heightForWidth(width());
  if (height() != wanted) setFixedHeight(wanted);
}

}  // namespace lumivane
