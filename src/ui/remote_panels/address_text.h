#pragma once

#include <QTextEdit>

namespace lumivane {

// An address as selectable, read-only text that wraps anywhere: addresses have no spaces, and a
// label would hold its whole length as its narrowest width. Its height follows the wrapped text.
class AddressText : public QTextEdit {
  Q_OBJECT
 public:
  explicit AddressText(QWidget* parent = nullptr);

  void setAddress(const QString& address);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace lumivane
