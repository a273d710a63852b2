/*
 * Builds one of two pages, chosen once at construction. The administrator page is a single control
 * panel that looks after itself. The audience page puts the comments above a channel picker, and
 * its refresh follows the connection's mode to decide which channel's part is visible. The picker
 * writes the mode to the connection and the page reacts to the connection's didChange, so a mode
 * set elsewhere takes the same path.
 */
#include "ui/remote_panels/remote_panel.h"

#include "remote/audience_connection.h"
#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/surfaces_panel_parts.h"
#include "ui/remote_panels/comments_section.h"
#include "ui/remote_panels/network_section.h"
#include "ui/remote_panels/remote_control_panel.h"
#include "ui/remote_panels/remote_panel_parts.h"
#include "ui/remote_panels/room_section.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 16;
// bounded() excludes its limit, so draws run from 0 to 999,999.
constexpr quint32 kPINLimit = 1'000'000;

}  // namespace

// The inputs are passed by value but hold references, so the objects behind them must outlive the
// panel.
RemotePanel::RemotePanel(RemotePanelInputs inputs, QWidget* parent)
    : QWidget(parent),
      drawPIN([] { return QRandomGenerator::system()->bounded(kPINLimit); }),
      connection_(inputs.connection) {
  setObjectName(QStringLiteral("RemotePanel"));
  if (inputs.page == RemotePage::administrator) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    controlPanel_ = new RemoteControlPanel(inputs.server, this);
    layout->addWidget(controlPanel_);
    // Returning here leaves the audience pointers null and refresh unconnected, which matters
    // because refresh uses those pointers without checking them.
    return;
  }
  buildAudiencePage(inputs);
}

void RemotePanel::buildAudiencePage(RemotePanelInputs& inputs) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  comments_ = new CommentsSection(inputs.feed, inputs.overlay, this);
  layout->addWidget(comments_);
  layout->addWidget(divider(this));

  const QString linkTitle = tr("Audience link");
  layout->addWidget(headlineText(linkTitle, this));
  // Each option pairs the raw value that the picker's callbacks exchange with the translated
  // title.
  const PaneOptions modes{
      {rawValue(AudienceLinkMode::off), tr("OFF")},
      {rawValue(AudienceLinkMode::remote), tr("Remote")},
      {rawValue(AudienceLinkMode::local), tr("Local")},
  };
  linkMode_ = new PaneSegmentedPicker(
      linkTitle, modes, [this] { return rawValue(connection_.mode()); },
      [this](const QString& value) {
        // A raw value that names no mode is ignored and the connection keeps its present one.
        if (const auto mode = audienceLinkModeFromRaw(value)) connection_.setLinkMode(*mode);
      },
      this);
  layout->addWidget(linkMode_);

  noLink_ = bodySecondaryText(tr("No audience link is active."), this);
  layout->addWidget(noLink_);
  // "New PIN" asks the panel's draw at the moment it is pressed, so a replaced draw counts.
  room_ = new RoomSection(
      inputs.relay, inputs.qr, inputs.grid, [this] { return drawPIN(); }, this);
  layout->addWidget(room_);
  // Both sections need the grid, so it is passed to each without a move.
  network_ = new NetworkSection(inputs.server, inputs.qr, inputs.grid, this);
  layout->addWidget(network_);
  layout->addStretch();

  connect(&connection_, &ObservableObject::didChange, this, &RemotePanel::refresh);
  refresh();
}

void RemotePanel::refresh() {
  const AudienceLinkMode mode = connection_.mode();
  linkMode_->refresh();
  // The three parts test for different modes, so no two show together.
  noLink_->setVisible(mode == AudienceLinkMode::off);
  network_->setVisible(mode == AudienceLinkMode::local);
  room_->setVisible(mode == AudienceLinkMode::remote);
  // The room is refreshed even while hidden, so it is already current when its mode is chosen.
  room_->refresh();
}

}  // namespace lumivane
