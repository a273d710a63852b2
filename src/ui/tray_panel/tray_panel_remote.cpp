#include "ui/tray_panel/tray_panel_remote.h"

#include "shell/board_menu_destinations.h"
#include "surfaces/sign_windows.h"
#include "ui/tray_panel/panel_participation_group.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivane {

namespace {

QString boardMenuText(const char* text) { return QCoreApplication::translate("BoardMenu", text); }

// The Board menu's "Display Destinations" as a button's menu, rebuilt at each showing so the
// display rows and their checkmarks are current.
QPushButton* makeDisplayDestinationsButton(SignWindows& windows) {
  auto* button = new QPushButton(boardMenuText("Display Destinations"));
  button->setObjectName(QStringLiteral("displayDestinations"));
  auto* menu = new QMenu(button);
  menu->setObjectName(QStringLiteral("displayDestinationsMenu"));
  const auto rebuild = [menu, windows = &windows] {
    menu->clear();
    addDisplayDestinationItems(*menu, *windows);
  };
  rebuild();
  QObject::connect(menu, &QMenu::aboutToShow, menu, rebuild);
  button->setMenu(menu);
  return button;
}

}  // namespace

void addPanelRemoteSection(QVBoxLayout& stack, const AppObjects& objects, const MenuServices& services) {
  stack.addWidget(makeDisplayDestinationsButton(objects.windows));
  stack.addWidget(makePanelParticipationGroup(objects, services));
}

}  // namespace lumivane
