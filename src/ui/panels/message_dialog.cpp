/*
 * Builds plain-text message boxes and widens their text label until the window title fits. The
 * title has to be set before fitTitle runs, since the width is measured from the box's own window
 * title.
 */
#include "ui/panels/message_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>

namespace lumivane {

QMessageBox* makeMessageDialog(QWidget* over, const QString& title) {
  auto* box = new QMessageBox(over ? over->window() : nullptr);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setTextFormat(Qt::PlainText);
  box->setWindowTitle(title);
  fitTitle(*box);
  return box;
}

void fitTitle(QMessageBox& box) {
  auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (!text) return;
  QString shown = box.windowTitle();
  const QString application = QGuiApplication::applicationDisplayName();
  // A title that already equals the application's name is measured without the suffix.
  if (!application.isEmpty() && shown != application) shown += QStringLiteral(" \u2014 ") + application;
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const QFontMetrics metrics(titleFont);
  // Room for the title bar's icon and its three buttons on either side of the title.
  const int buttons = 6 * metrics.height();
  // The cap of 900 keeps a very long title from stretching the box further.
  text->setMinimumWidth(std::min(metrics.horizontalAdvance(shown) + buttons, 900));
}

}  // namespace lumivane
