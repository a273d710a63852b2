#include "ui/tray_panel/panel_message_row.h"

#include "model/sign/sign_model.h"
#include "shell/board_commands.h"
#include "ui/tray_panel/panel_icon.h"
#include "ui/tray_panel/panel_message_field.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextCursor>
#include <QToolButton>

namespace lumivane {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("TrayPanel", text); }

QToolButton* makeSendButton(const AppObjects& objects, QWidget* parent) {
  auto* send = new QToolButton(parent);
  send->setObjectName(QStringLiteral("panelSend"));
  send->setText(tr("Send"));
  send->setToolTip(tr("Send the message"));
  send->setAccessibleName(tr("Send"));
  send->setIcon(panelIcon(QStringLiteral("mail-send")));
  // Icon only, unless the theme has no such icon: then the title stands in for it.
  send->setToolButtonStyle(send->icon().isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
  QObject::connect(send, &QToolButton::clicked, send, [objects] { sendMessage(objects); });
  return send;
}

}  // namespace

QWidget* makePanelMessageRow(const AppObjects& objects) {
  SignModel& model = objects.model;
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("panelMessageRow"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);

  auto* field = new PanelMessageField(row);
  field->setObjectName(QStringLiteral("panelMessage"));
  field->setPlaceholderText(tr("Message"));
  field->setAccessibleName(tr("Message"));
  field->showText(model.draft());
  // Typing on opening the panel goes on from the draft's end.
  field->moveCursor(QTextCursor::End);
  QToolButton* send = makeSendButton(objects, row);
  // The key does what the button does, and nothing while the button is disabled.
  QObject::connect(field, &PanelMessageField::sendRequested, send, &QToolButton::click);
  layout->addWidget(field, 1, Qt::AlignVCenter);
  layout->addWidget(send, 0, Qt::AlignVCenter);

  // The field writes only a text the model does not hold yet, and the model's changes are
  // shown only when they differ from the field: neither side echoes the other.
  QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &model] {
    const QString text = field->toPlainText();
    if (text == model.draft()) return;
    model.assignDraft(text);
    model.saveLiveState();
  });
  const auto refresh = [field, send, &model] {
    field->showText(model.draft());
    send->setEnabled(model.canSubmit(model.draft()));
  };
  QObject::connect(&model, &ObservableObject::didChange, row, refresh);
  refresh();
  return row;
}

}  // namespace lumivane
