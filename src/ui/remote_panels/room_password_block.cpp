/*
 * Lets the host edit the relay's room password through a text field, or replace it with a drawn
 * PIN. Text flows from the field to the relay on Return, and back only through resetDraft(). The
 * status label is separate: it follows refresh(), which RoomSection calls when the relay reports a
 * change.
 */
#include "ui/remote_panels/room_password_block.h"

#include "relay/audience_live_relay.h"
#include "ui/remote_panels/password_status_label.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

RoomPasswordBlock::RoomPasswordBlock(AudienceLiveRelay& relay, std::function<quint32()> drawPIN, QWidget* parent)
    : QWidget(parent), relay_(relay), drawPIN_(std::move(drawPIN)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  status_ = new PasswordStatusLabel(this);
  layout->addWidget(status_);

  auto* row = new QHBoxLayout;
  row->setSpacing(kSpacing);
  field_ = new QLineEdit(this);
  const QString fieldTitle = tr("Password (optional)");
  field_->setPlaceholderText(fieldTitle);
  field_->setAccessibleName(fieldTitle);
  connect(field_, &QLineEdit::returnPressed, this, &RoomPasswordBlock::submit);
  row->addWidget(field_, 1, Qt::AlignVCenter);
  newPIN_ = new QPushButton(tr("New PIN"), this);
  connect(newPIN_, &QPushButton::clicked, this, &RoomPasswordBlock::makeNewPIN);
  row->addWidget(newPIN_, 0, Qt::AlignVCenter);
  layout->addLayout(row);

  layout->addWidget(
      captionSecondaryText(tr("When set, phones must enter this password to open the board page."), this));
  // Needs status_, so it comes after the widgets are built. The field stays empty until
  // resetDraft().
  refresh();
}

void RoomPasswordBlock::resetDraft() { field_->setText(relay_.roomPassword()); }

// Leaves the field alone, so a relay change does not wipe out a half-typed draft.
void RoomPasswordBlock::refresh() { status_->setPassword(relay_.roomPassword()); }

void RoomPasswordBlock::submit() { relay_.setRoomPassword(field_->text()); }

void RoomPasswordBlock::makeNewPIN() {
  // Pads with zeros on the left to six digits: 4271 becomes "004271". A number of 1,000,000 or
  // more would come out longer.
  const QString pin = QStringLiteral("%1").arg(drawPIN_(), 6, 10, QLatin1Char('0'));
  field_->setText(pin);
  relay_.setRoomPassword(pin);
}

}  // namespace lumivane
