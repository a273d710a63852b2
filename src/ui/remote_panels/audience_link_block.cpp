/*
 * Stacks one address as text, as a QR card and as board controls, all built from address_. A new
 * address is passed on to the text and the card, while the controls are replaced by a fresh set in
 * the same layout slot.
 */
#include "ui/remote_panels/audience_link_block.h"

#include "content/qr_board.h"
#include "ui/panels/qr_display_controls.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/remote_panels/remote_link.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;

}  // namespace

AudienceLinkBlock::AudienceLinkBlock(const QString& address, QRBoard& qr, std::function<GridLayout()> grid,
                                     QWidget* parent)
    : QWidget(parent), qr_(qr), grid_(std::move(grid)), address_(address) {
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(kSpacing);

  link_ = new RemoteLink(address_, this);
  layout_->addWidget(link_);

  auto* codeRow = new QHBoxLayout;
  codeRow->addStretch();
  code_ = new RemoteQRCode(address_, this);
  code_->setAccessibleName(tr("Audience link"));
  codeRow->addWidget(code_);
  codeRow->addStretch();
  layout_->addLayout(codeRow);

  layout_->addWidget(headlineText(tr("On the Board"), this));
  boardControls_ = new QRDisplayControls(qr_, grid_, address_, this);
  layout_->addWidget(boardControls_);
}

void AudienceLinkBlock::setAddress(const QString& address) {
  // An equal address stops here, so the present controls and pointers taken from boardControls()
  // stay valid.
  if (address == address_) return;
  address_ = address;
  link_->setAddress(address_);
  code_->setAddress(address_);
  // The controls hold the link they offer for the whole of their life.
  auto* controls = new QRDisplayControls(qr_, grid_, address_, this);
  // replaceWidget hands back the layout item that held the old controls and gives up its
  // ownership, hence the delete. That frees the item and not the widget, which the lines below
  // retire.
  delete layout_->replaceWidget(boardControls_, controls);
  boardControls_->hide();
  boardControls_->deleteLater();
  boardControls_ = controls;
}

}  // namespace lumivane
