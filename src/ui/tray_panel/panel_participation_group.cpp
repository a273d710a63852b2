/*
 * Builds a collapsible block of widgets once and afterwards only updates it in place. A single
 * closure, refresh, reads the server, the comment feed and the address helpers, then sets the
 * switch, the visibility of the two blocks and the address texts. It runs once during
 * construction, after a click on the switch, on each expansion, and whenever the server or the
 * comment feed reports a change. The clicks act on the shared services, and no state is kept here
 * beyond the widgets themselves.
 */
#include "ui/tray_panel/panel_participation_group.h"

#include "audience/audience_comment_feed.h"
#include "remote/admin_controls.h"
#include "remote/sign_server.h"
#include "shell/board_menu_destination_addresses.h"
#include "shell/menu_items.h"
#include "ui/panels/disclosure_arrow.h"
#include "ui/panels/remote_qr_code.h"
#include "ui/tray_panel/panel_icon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

namespace lumivane {

namespace {

// Looks texts up in the BoardMenu translation context. The optional comment is part of the lookup
// key, so changing it at a call detaches that text from its translation.
QString boardMenuText(const char* text, const char* comment = nullptr) {
  return QCoreApplication::translate("BoardMenu", text, comment);
}

// A small caption with an icon before it, in the secondary colour.
QWidget* caption(const QString& text, const QString& iconName) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  const QIcon icon = panelIcon(iconName);
  // Without an icon the label is left out altogether, so the text starts at the left edge instead
  // of after an empty cell.
  if (!icon.isNull()) {
    auto* symbol = new QLabel;
    symbol->setPixmap(icon.pixmap(12, 12));
    layout->addWidget(symbol);
  }
  // Set apart by its smaller size only: the placeholder colour is too faint to read on a light
  // theme.
  auto* label = new QLabel(text);
  QFont font = label->font();
  // Relative to the font in use: a 10 point label becomes 8.5 points.
  font.setPointSizeF(font.pointSizeF() * 0.85);
  label->setFont(font);
  layout->addWidget(label);
  layout->addStretch();
  return row;
}

// An address as selectable text, in the text colour so that it can be read on any theme.
QLabel* addressText(const QString& objectName) {
  auto* label = new QLabel;
  label->setObjectName(objectName);
  // Fixed as plain text so that QLabel never guesses from the content that it is rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

QPushButton* smallButton(const QString& title, std::function<void()> run) {
  auto* button = new QPushButton(title);
  button->setAttribute(Qt::WA_MacSmallSize);
  // The button is also the connection's context, so the handler goes away with it.
  QObject::connect(button, &QPushButton::clicked, button, std::move(run));
  return button;
}

QVBoxLayout* column(QWidget* owner, int spacing) {
  // Constructing the layout with its owner installs it at once, so widgets added later become the
  // owner's children immediately. The blocks below rely on this: showing one that had no parent
  // would open it as a window.
  auto* layout = new QVBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

}  // namespace

QWidget* makePanelParticipationGroup(const AppObjects& objects, const MenuServices& services) {
  // Pointers rather than references, because refresh captures by value and capturing a reference
  // would try to copy the object itself.
  SignServer* server = &objects.server;
  AudienceCommentFeed* comments = &objects.comments;

  auto* group = new QWidget;
  group->setObjectName(QStringLiteral("participationGroup"));
  QVBoxLayout* groupLayout = column(group, 6);

  auto* header = new QToolButton;
  header->setObjectName(QStringLiteral("participationHeader"));
  // A tool button reads a single ampersand in its text as a mnemonic marker, so the title goes
  // through literalMenuText first.
  header->setText(literalMenuText(boardMenuText("Participation & Remote")));
  header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  header->setAutoRaise(true);
  header->setCheckable(true);
  showDisclosureArrow(*header, false);
  groupLayout->addWidget(header);

  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("participationContent"));
  // Matches the header's unchecked state and its collapsed arrow. The three must start out alike,
  // since the toggled handler runs only on a later change.
  content->setVisible(false);
  QVBoxLayout* contentLayout = column(content, 6);
  groupLayout->addWidget(content);

  auto* adminSwitch = new QCheckBox(boardMenuText("Admin Controls"));
  adminSwitch->setObjectName(QStringLiteral("adminControls"));
  contentLayout->addWidget(adminSwitch);

  // The audience link: caption, then the QR code beside the address and its copy button.
  auto* audienceBlock = new QWidget;
  audienceBlock->setObjectName(QStringLiteral("audienceLinkBlock"));
  QVBoxLayout* audienceLayout = column(audienceBlock, 6);
  audienceLayout->addWidget(
      caption(boardMenuText("Audience link", "LAN remote: audience page label"), QStringLiteral("system-users")));
  auto* audienceRow = new QHBoxLayout;
  audienceRow->setSpacing(10);
  // Starts with no address; the first refresh below fills it in together with the text beside it.
  auto* qrCode = new RemoteQRCode(QString());
  qrCode->setObjectName(QStringLiteral("audienceQRCode"));
  audienceRow->addWidget(qrCode, 0, Qt::AlignTop);
  auto* audienceColumn = new QVBoxLayout;
  audienceColumn->setSpacing(6);
  QLabel* audienceText = addressText(QStringLiteral("audienceAddress"));
  audienceColumn->addWidget(audienceText);
  // The handler holds its own copy of services, as the parameter is only a reference and the click
  // comes long after this function has returned.
  audienceColumn->addWidget(smallButton(boardMenuText("Copy Audience Link", "LAN remote: copy audience URL"),
                                        [services] { copyAudienceLink(services); }),
                            0, Qt::AlignLeft);
  audienceColumn->addStretch();
  audienceRow->addLayout(audienceColumn, 1);
  audienceLayout->addLayout(audienceRow);
  contentLayout->addWidget(audienceBlock);

  // The control page: caption, address, its two buttons and the optional password.
  auto* controlBlock = new QWidget;
  controlBlock->setObjectName(QStringLiteral("controlPageBlock"));
  QVBoxLayout* controlLayout = column(controlBlock, 6);
  controlLayout->addSpacing(4);
  controlLayout->addWidget(
      caption(boardMenuText("Control page", "LAN remote: operator page label"), QStringLiteral("system-lock-screen")));
  QLabel* remoteText = addressText(QStringLiteral("remoteAddress"));
  controlLayout->addWidget(remoteText);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(smallButton(boardMenuText("Copy Address"), [services] { copyRemoteAddress(services); }));
  buttons->addWidget(smallButton(boardMenuText("Open in Browser"), [services] { openRemoteAddress(services); }));
  buttons->addStretch();
  controlLayout->addLayout(buttons);
  auto* password = new QLineEdit;
  password->setObjectName(QStringLiteral("lanPassword"));
  password->setEchoMode(QLineEdit::Password);
  password->setAttribute(Qt::WA_MacSmallSize);
  password->setPlaceholderText(QCoreApplication::translate("TrayPanel", "Password (optional)"));
  // With no stored password the field starts empty. It is filled only here: refresh leaves it
  // alone, so a change reported by the server cannot disturb the cursor while someone types.
  password->setText(server->secrets().password(QString::fromLatin1(SignServer::kPasswordKey)).value_or(QString()));
  // The whole text as it stands, untrimmed, at every keystroke: clearing the field removes the
  // password. Only the user's edits are written, never the text set above.
  QObject::connect(password, &QLineEdit::textEdited, password, [server](const QString& text) {
    server->secrets().setPassword(QString::fromLatin1(SignServer::kPasswordKey), text);
  });
  controlLayout->addWidget(password);
  contentLayout->addWidget(controlBlock);

  // Copies services and the widget pointers, so it stays usable after this function returns. Every
  // widget it touches is inside content.
  const auto refresh = [=] {
    const bool lanEnabled = adminControlsEnabled(*server);
    // Setting the check state from code emits toggled but not clicked, so this does not run the
    // switch's handler below.
    adminSwitch->setChecked(lanEnabled);
    // Only a link that answers: the LAN audience page while its entrance is open.
    audienceBlock->setVisible(lanEnabled && comments->commentsEnabled() && server->audienceEnabled());
    controlBlock->setVisible(lanEnabled);
    const QString audience = audienceAddress(services);
    qrCode->setAddress(audience);
    audienceText->setText(audience);
    remoteText->setText(remoteAddress(services));
  };
  refresh();

  // The click has already flipped the box before this runs. Refreshing afterwards sets it from the
  // server's actual state, so if the controls did not turn on, the box goes back to unchecked.
  QObject::connect(adminSwitch, &QCheckBox::clicked, adminSwitch, [server, refresh](bool on) {
    setAdminControls(*server, on);
    refresh();
  });
  QObject::connect(header, &QToolButton::toggled, header, [header, content, refresh](bool expanded) {
    showDisclosureArrow(*header, expanded);
    // Refreshed before the content is shown, so the addresses are already current when it appears.
    // Collapsing needs no update.
    if (expanded) refresh();
    content->setVisible(expanded);
  });
  // Content is the context of both connections, so they end when it is destroyed and refresh never
  // reaches a deleted widget. They also run while the group is collapsed.
  QObject::connect(server, &SignServer::didChange, content, refresh);
  QObject::connect(comments, &AudienceCommentFeed::didChange, content, refresh);
  return group;
}

}  // namespace lumivane
