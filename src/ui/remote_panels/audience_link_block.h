#pragma once

#include "model/board/grid_layout.h"

#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace lumivane {

class QRBoard;
class QRDisplayControls;
class RemoteLink;
class RemoteQRCode;

// An audience link handed to phones: the address with its copy and open buttons, its QR card,
// and "On the Board" with the controls that put this very link on the board as a QR code.
// Main thread only.
class AudienceLinkBlock : public QWidget {
  Q_OBJECT
 public:
  AudienceLinkBlock(const QString& address, QRBoard& qr, std::function<GridLayout()> grid, QWidget* parent = nullptr);

  const QString& address() const { return address_; }
  // Shows another link; the board controls are made anew for it.
  void setAddress(const QString& address);

  RemoteLink* link() const { return link_; }
  RemoteQRCode* code() const { return code_; }
  QRDisplayControls* boardControls() const { return boardControls_; }

 private:
  QRBoard& qr_;
  std::function<GridLayout()> grid_;
  QString address_;
  QVBoxLayout* layout_;
  RemoteLink* link_;
  RemoteQRCode* code_;
  QRDisplayControls* boardControls_;
};

}  // namespace lumivane
