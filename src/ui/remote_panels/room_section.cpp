/*
 * Shows the state of the relay's comment room and keeps it up to date through one method,
 * refresh(), which runs at construction, on each didChange and when the host calls it. The
 * constructor builds everything but the link block, which needs an address and is made the first
 * time there is one. After that the same widgets are updated or hidden, not rebuilt.
 */
#include "ui/remote_panels/room_section.h"

#include "relay/audience_live_relay.h"
#include "ui/panels/surfaces_panel_parts.h"
#include "ui/remote_panels/audience_link_block.h"
#include "ui/remote_panels/remote_panel_parts.h"
#include "ui/remote_panels/room_password_block.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 16;
constexpr int kLinkSpacing = 12;

}  // namespace

RoomSection::RoomSection(AudienceLiveRelay& relay, QRBoard& qr, std::function<GridLayout()> grid,
                         std::function<quint32()> drawPIN, QWidget* parent)
    : QWidget(parent), relay_(relay), qr_(qr), grid_(std::move(grid)) {
  QVBoxLayout* layout = columnLayout(this, kSpacing);
  status_ = bodySecondaryText(QString(), this);
  layout->addWidget(status_);
  unavailable_ = bodySecondaryText(QString(), this);
  // Keeps Qt from reading markup into the reason: it is shown letter for letter.
  unavailable_->setTextFormat(Qt::PlainText);
  layout->addWidget(unavailable_);

  roomParts_ = new QWidget(this);
  QVBoxLayout* partsLayout = columnLayout(roomParts_, kSpacing);
  // Reserves the link's place above the hint and password, as the link block itself is created
  // later.
  linkHolder_ = new QWidget(roomParts_);
  columnLayout(linkHolder_, kLinkSpacing);
  partsLayout->addWidget(linkHolder_);
  partsLayout->addWidget(
      captionSecondaryText(tr("Anyone who scans the link can post — no shared Wi-Fi needed."), roomParts_));
  partsLayout->addWidget(divider(roomParts_));
  password_ = new RoomPasswordBlock(relay_, std::move(drawPIN), roomParts_);
  partsLayout->addWidget(password_);
  layout->addWidget(roomParts_);

  connect(&relay_, &ObservableObject::didChange, this, &RoomSection::refresh);
  refresh();
}

// The off phase leaves the switch and falls to the "Off" at the end. An unreachable service
// without a base address gives an empty name in the message.
QString RoomSection::statusText() const {
  switch (relay_.phase()) {
    case AudienceLiveRelay::Phase::off:
      break;
    case AudienceLiveRelay::Phase::live:
      return tr("On");
    case AudienceLiveRelay::Phase::connecting:
      return tr("Creating comment room…");
    case AudienceLiveRelay::Phase::unreachable: {
      const std::optional<QUrl> service = relay_.serviceBase();
      return tr("Can't reach %1 — retrying…").arg(service ? service->host() : QString());
    }
  }
  return tr("Off");
}

void RoomSection::refresh() {
  const bool running = relay_.phase() != AudienceLiveRelay::Phase::off;
  status_->setText(statusText());
  unavailable_->setText(relay_.unavailableReason());
  unavailable_->setVisible(!relay_.unavailableReason().isEmpty());

  const QString address = relay_.audiencePageURL();
  if (!address.isEmpty()) {
    if (linkBlock_ == nullptr) {
      linkBlock_ = new AudienceLinkBlock(address, qr_, grid_, linkHolder_);
      linkHolder_->layout()->addWidget(linkBlock_);
    } else {
      // The block outlives a lost address: it is only hidden with its holder, then gets the new
      // address here.
      linkBlock_->setAddress(address);
    }
  }
  // Without a room there is no link to show.
  linkHolder_->setVisible(!address.isEmpty());
  roomParts_->setVisible(running);

  password_->refresh();
  // isHidden() is about this section itself; it can be false while a parent is not visible.
  const bool passwordOnScreen = running && !isHidden();
  // Resets the draft only on the change from off screen to on screen. Resetting on each refresh
  // would overwrite what the user is typing whenever the relay changes.
  if (passwordOnScreen && !passwordOnScreen_) password_->resetDraft();
  passwordOnScreen_ = passwordOnScreen;
}

}  // namespace lumivane
