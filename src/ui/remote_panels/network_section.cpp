/*
 * Shows the listener's state above the audience link and follows the server through refresh. The
 * link block is built once, whatever the state, and refresh then shows or hides it, so its pointer
 * stays the same as the server changes.
 */
#include "ui/remote_panels/network_section.h"

#include "remote/lan_base_url.h"
#include "remote/sign_server.h"
#include "ui/remote_panels/audience_link_block.h"
#include "ui/remote_panels/lan_connection_status.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;

}  // namespace

NetworkSection::NetworkSection(SignServer& server, QRBoard& qr, std::function<GridLayout()> grid, QWidget* parent)
    : QWidget(parent), server_(server) {
  QVBoxLayout* layout = columnLayout(this, kSpacing);
  state_ = bodySecondaryText(QString(), this);
  layout->addWidget(state_);
  // The listener's own words, shown as they come.
  message_ = bodySecondaryText(QString(), this);
  message_->setTextFormat(Qt::PlainText);
  layout->addWidget(message_);

  // The link and its hint share this parent so that a single setVisible covers both.
  linkParts_ = new QWidget(this);
  QVBoxLayout* linkLayout = columnLayout(linkParts_, kSpacing);
  // This is the last use of grid in the constructor, so it can be moved into the block.
  linkBlock_ = new AudienceLinkBlock(lanBaseURL() + QStringLiteral("/audience"), qr, std::move(grid), linkParts_);
  linkLayout->addWidget(linkBlock_);
  linkLayout->addWidget(captionSecondaryText(
      tr("Phones on the same network can post comments that sweep across the board."), linkParts_));
  layout->addWidget(linkParts_);

  connect(&server_, &ObservableObject::didChange, this, &NetworkSection::refresh);
  refresh();
}

void NetworkSection::refresh() {
  const LANConnectionState& state = server_.connectionState();
  // The word describes the listener alone. With the listener ready but the audience entrance
  // closed it still reads "On", while the link below stays hidden.
  state_->setText(connectionStateTitle(state));
  const bool unavailable = state.kind == LANConnectionState::Kind::unavailable;
  message_->setText(unavailable ? state.reason : QString());
  message_->setVisible(unavailable);
  linkParts_->setVisible(state.kind == LANConnectionState::Kind::ready && server_.audienceEnabled());
}

}  // namespace lumivane
