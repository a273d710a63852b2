/*
 * Turns the listener's state and the administrator switch into one word and an optional message.
 * The constructor fills both labels through refresh, and each didChange of the server runs it
 * again.
 */
#include "ui/remote_panels/lan_connection_status.h"

#include "remote/sign_server.h"
#include "ui/remote_panels/remote_panel_parts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// a kind is added. Starting and unavailable leave the switch for the shared wording below.
QString connectionStateTitle(const LANConnectionState& state) {
  switch (state.kind) {
    case LANConnectionState::Kind::ready:
      return QCoreApplication::translate("LANConnectionStatus", "On");
    case LANConnectionState::Kind::off:
      return QCoreApplication::translate("LANConnectionStatus", "Off");
    case LANConnectionState::Kind::starting:
    case LANConnectionState::Kind::unavailable:
      break;
  }
  return QCoreApplication::translate("LANConnectionStatus", "Not Connected");
}

LANConnectionStatus::LANConnectionStatus(SignServer& server, QWidget* parent) : QWidget(parent), server_(server) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  layout->addWidget(headlineText(tr("Same Wi-Fi"), this));
  state_ = bodySecondaryText(QString(), this);
  layout->addWidget(state_);
  // The listener's own words, shown as they come.
  message_ = bodySecondaryText(QString(), this);
  message_->setTextFormat(Qt::PlainText);
  layout->addWidget(message_);
  connect(&server_, &ObservableObject::didChange, this, &LANConnectionStatus::refresh);
  refresh();
}

void LANConnectionStatus::refresh() {
  const LANConnectionState& state = server_.connectionState();
  // The closed entrance wins over the listener: a ready listener with administrator access off
  // reads "Off", not "On".
  state_->setText(server_.administratorEnabled() ? connectionStateTitle(state)
                                                 : QCoreApplication::translate("LANConnectionStatus", "Off"));
  // The message depends on the listener alone, so its reason can stand beneath "Off" while the
  // entrance is closed.
  const bool unavailable = state.kind == LANConnectionState::Kind::unavailable;
  message_->setText(unavailable ? state.reason : QString());
  message_->setVisible(unavailable);
}

}  // namespace lumivane
