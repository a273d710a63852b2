/*
 * Lays out the administrator page and ties its controls to the server, its secret store and its
 * settings. Edits go straight to those stores. A didChange of the server runs refresh, which
 * updates the switch, the password caption and the address block, while the connection status
 * listens to the server by itself. The preview disclosure has its own path through
 * setPreviewExpanded, apart from refresh.
 */
#include "ui/remote_panels/remote_control_panel.h"

#include "platform/defaults.h"
#include "remote/admin_controls.h"
#include "remote/lan_base_url.h"
#include "remote/sign_server.h"
#include "ui/panels/disclosure_arrow.h"
#include "ui/panels/glass_palette.h"
#include "ui/panels/pane_switch.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/panels/surfaces_panel_parts.h"
#include "ui/remote_panels/lan_connection_status.h"
#include "ui/remote_panels/password_status_label.h"
#include "ui/remote_panels/remote_link.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 16;
constexpr int kBlockSpacing = 8;

// Loading, storing and refreshing all take the key from here, so they cannot drift apart.
QString passwordKey() { return QString::fromLatin1(SignServer::kPasswordKey); }

}  // namespace

RemoteControlPanel::RemoteControlPanel(SignServer& server, QWidget* parent) : QWidget(parent), server_(server) {
  setObjectName(QStringLiteral("RemoteControlPanel"));
  QVBoxLayout* layout = columnLayout(this, kSpacing);

  adminControls_ = new PaneSwitch(
      tr("Admin Controls"), [this] { return server_.administratorEnabled(); },
      [this](bool on) { setAdminControls(server_, on); }, this);
  layout->addWidget(adminControls_);

  status_ = new LANConnectionStatus(server_, this);
  layout->addWidget(status_);
  layout->addWidget(captionSecondaryText(tr("Audience links are controlled separately."), this));
  layout->addWidget(divider(this));

  passwordStatus_ = new PasswordStatusLabel(this);
  layout->addWidget(passwordStatus_);

  password_ = new QLineEdit(this);
  password_->setEchoMode(QLineEdit::Password);
  const QString passwordTitle = tr("Password (optional)");
  password_->setPlaceholderText(passwordTitle);
  password_->setAccessibleName(passwordTitle);
  // A password that is not stored shows as an empty field. The field is filled from the store here
  // and not in refresh, so a server change while the user types does not overwrite the text or
  // move the cursor.
  password_->setText(server_.secrets().password(passwordKey()).value_or(QString()));
  // Every edit is stored as it stands, untrimmed, with no submit step; clearing the field
  // removes the password. Only the user's edits are written, never the text set above.
  connect(password_, &QLineEdit::textEdited, this, [this](const QString& text) {
    server_.secrets().setPassword(passwordKey(), text);
    // The caption takes the typed text directly, so it is right at once without depending on a
    // didChange from the server.
    passwordStatus_->setPassword(text);
  });
  layout->addWidget(password_);
  layout->addWidget(bodySecondaryText(tr("When set, phones must enter this password to control the board."), this));

  // The address, the toggle and the code share this parent, so refresh can show or hide them
  // together. Qt remembers that a child was hidden explicitly, so a closed preview stays closed
  // when the block appears again.
  addressBlock_ = new QWidget(this);
  QVBoxLayout* addressLayout = columnLayout(addressBlock_, kBlockSpacing);
  link_ = new RemoteLink(lanBaseURL(), addressBlock_);
  addressLayout->addWidget(link_);
  previewToggle_ = new QToolButton(addressBlock_);
  previewToggle_->setText(tr("Preview"));
  previewToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  previewToggle_->setAutoRaise(true);
  previewToggle_->setCheckable(true);
  // The glass's text colour, as the labels around it: a flat tool button otherwise draws in the
  // desktop's button text, which is dark on the dark glass.
  previewToggle_->setPalette(glassPalette());
  addressLayout->addWidget(previewToggle_, 0, Qt::AlignLeading);
  previewCode_ = new RemoteQRCode(lanBaseURL(), addressBlock_);
  previewCode_->setAccessibleName(tr("Control page"));
  addressLayout->addWidget(previewCode_, 0, Qt::AlignLeading);
  layout->addWidget(addressBlock_);
  layout->addStretch();

  // The stored choice is applied before toggled is connected; otherwise setChecked(true) would
  // write the value just read back into the settings. With nothing stored the preview starts
  // closed.
  const bool expanded = server_.defaults().boolean(QString::fromLatin1(kPreviewExpandedKey)).value_or(false);
  previewToggle_->setChecked(expanded);
  showDisclosureArrow(*previewToggle_, expanded);
  previewCode_->setVisible(expanded);
  connect(previewToggle_, &QToolButton::toggled, this, &RemoteControlPanel::setPreviewExpanded);

  connect(&server_, &ObservableObject::didChange, this, &RemoteControlPanel::refresh);
  refresh();
}

void RemoteControlPanel::refresh() {
  adminControls_->refresh();
  // The password is read from the store again, so the caption also follows a change made outside
  // this field once the server signals.
  passwordStatus_->setPassword(server_.secrets().password(passwordKey()).value_or(QString()));
  // Both conditions are needed: a ready listener with administrator access off shows no address,
  // and neither does an open entrance whose listener is still starting.
  addressBlock_->setVisible(server_.connectionState().kind == LANConnectionState::Kind::ready &&
                            server_.administratorEnabled());
}

// Runs on each change of the toggle's checked state. The arrow and the code are set here as in the
// constructor, so a new visual effect of the disclosure belongs in both places.
void RemoteControlPanel::setPreviewExpanded(bool expanded) {
  server_.defaults().set(QString::fromLatin1(kPreviewExpandedKey), expanded);
  showDisclosureArrow(*previewToggle_, expanded);
  previewCode_->setVisible(expanded);
}

}  // namespace lumivane
