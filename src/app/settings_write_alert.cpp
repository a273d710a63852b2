#include "app/settings_write_alert.h"

#include "platform/defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace lumivane {
namespace {

QString text(const char* source) { return QCoreApplication::translate("SettingsWriteAlert", source); }

}  // namespace

void alertWhenSettingsCannotBeSaved(Defaults& defaults, QWidget& window) {
  // From the writer's thread to this one.
  QObject::connect(
      &defaults, &Defaults::writeFailed, &window,
      [&defaults, &window](const QString& reason) {
        auto* box = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                    text("Lumivane cannot save its settings."), QMessageBox::Ok, &window);
        const QString where = QDir::toNativeSeparators(defaults.filePath()) + QStringLiteral(": ") + reason;
        const QString consequence =
            text("Changes made now, saved signs included, are lost at quit unless the file can be written again.");
        box->setInformativeText(where + QStringLiteral("\n\n") + consequence);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
      },
      Qt::QueuedConnection);
}

}  // namespace lumivane
