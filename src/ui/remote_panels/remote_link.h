#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QPushButton;

namespace lumivane {

class AddressText;

// An address of the LAN remote or of the comment room as selectable text, with "Copy Address"
// and "Open in Browser" beneath it; the buttons stand side by side where the row fits and one
// above the other where it does not. Keeps no state beyond the address. Main thread only.
class RemoteLink : public QWidget {
  Q_OBJECT
 public:
  explicit RemoteLink(const QString& address, QWidget* parent = nullptr);

  const QString& address() const { return address_; }
  void setAddress(const QString& address);

  // Replaces what the clipboard held with the address as plain text.
  void copyAddress();
  // Opens the address in the user's browser when it is an http or https address; any other
  // text (the room's address comes from an outside service) does nothing.
  void openInBrowser();

  // How addresses are opened; the desktop's URL handler unless a test replaces it.
  std::function<void(const QUrl&)> openURL;

  AddressText* addressText() const { return text_; }
  QPushButton* copyButton() const { return copy_; }
  QPushButton* openButton() const { return open_; }
  // Whether the buttons stand one above the other.
  bool buttonsStacked() const;

  // As narrow as the buttons one above the other: they stack rather than hold the panel wide.
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void arrangeButtons();

  QString address_;
  AddressText* text_;
  QPushButton* copy_;
  QPushButton* open_;
  QBoxLayout* buttons_;
};

}  // namespace lumivane
