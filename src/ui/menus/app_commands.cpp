/*
 * Carries out the application-wide commands and owns the Quit action and the settings window.
 * Links go out through services_, while quitting and notices go through replaceable callables that
 * the constructor fills with defaults. Update and help requests prefer the build's own address and
 * fall back when it is empty.
 */
#include "ui/menus/app_commands.h"

#include "platform/bundle.h"
#include "platform/desktop/window_placement.h"
#include "platform/log.h"
#include "shell/app_delegate.h"
#include "ui/menus/settings_window.h"
#include "ui/panels/message_dialog.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>

namespace lumivane {

AppCommands::AppCommands(AppObjects objects, MenuServices services, BuildLinks links, QObject* parent)
    : QObject(parent), objects_(objects), services_(std::move(services)), links_(std::move(links)) {
  quitApplication = [] { QApplication::quit(); };
  inform = [](const QString& title, const QString& text) {
    QMessageBox* box = makeMessageDialog(nullptr, title);
    box->setIcon(QMessageBox::Information);
    box->setText(text);
    box->setStandardButtons(QMessageBox::Ok);
    // Does not wait for an answer, so the command that asked for the notice returns at once.
    box->show();
  };
  quit_ = new QAction(tr("Quit"), this);
  // Spelled out: the desktop's standard Quit keys are empty on some desktops.
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Application-wide: the key quits from the main window, the settings window and the others.
  quit_->setShortcutContext(Qt::ApplicationShortcut);
  quit_->setMenuRole(QAction::QuitRole);
  // The callable is read when the action fires, so one assigned after construction takes effect.
  connect(quit_, &QAction::triggered, this, [this] { quitApplication(); });
}

// The settings window is made without this object as its parent, so it is deleted here; if it is
// already gone, the pointer is null and the delete does nothing.
AppCommands::~AppCommands() { delete settings_.data(); }

void AppCommands::openMainWindow() {
  // Until the callable has been set, the command does nothing.
  if (objects_.appDelegate.openMainWindow) objects_.appDelegate.openMainWindow();
}

void AppCommands::openSettings() {
  // The pointer turns null when the window is destroyed, so the next call makes a new one; a
  // window that was merely hidden is reused where it was.
  if (!settings_) {
    settings_ = new SettingsWindow(objects_.model, objects_.look, objects_.accessibility);
    settings_->adjustSize();
    // Beside the window the command came from, normally the main window.
    placeNewWindow(*settings_, QApplication::activeWindow());
  }
  settings_->show();
  // Showing a window that is already visible changes nothing, so it is also raised and asked to
  // take the focus.
  settings_->raise();
  settings_->activateWindow();
}

SettingsWindow* AppCommands::settingsWindow() const { return settings_.data(); }

void AppCommands::checkForUpdates() {
  if (!links_.releasePage.isEmpty()) {
    services_.openURL(links_.releasePage);
    return;
  }
  inform(tr("Check for Updates"), tr("This copy of Lumivane is updated by the package manager that installed it.",
                                     "Check for Updates without a release page"));
}

// Tries the configured address, then the bundled README; with neither, it only logs a warning.
void AppCommands::showHelp() {
  if (!links_.help.isEmpty()) {
    services_.openURL(links_.help);
    return;
  }
  if (const auto readme = Bundle::resourcePath(QStringLiteral("README"), QStringLiteral("md"))) {
    services_.openURL(QUrl::fromLocalFile(*readme));
    return;
  }
  qCWarning(lcResources) << "no help address and no README in the bundle" << Bundle::resourceDirectory();
}

void AppCommands::showAbout() {
  inform(tr("About Lumivane"), tr("Lumivane %1", "About box: the version").arg(BuildLinks::version()));
}

}  // namespace lumivane
