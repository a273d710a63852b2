/*
 * Fills three submenus from the current state of the objects they control. Check marks are read
 * once, while a menu is built, and nothing here updates an existing item, so the menus have to be
 * rebuilt before they are shown again. The toggles read the state anew when chosen and flip what
 * is true at that moment. Item callbacks run long after the building function has returned, so
 * they hold pointers to the long-lived objects and their own copy of the menu services.
 */
#include "shell/board_menu_destinations.h"

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_mode.h"
#include "remote/admin_controls.h"
#include "remote/sign_server.h"
#include "shell/board_menu_destination_addresses.h"
#include "shell/menu_items.h"
#include "shell/surface_rows.h"
#include "surfaces/comment_overlay.h"
#include "surfaces/share_window.h"
#include "surfaces/sign_windows.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include <functional>
#include <utility>
#include <vector>

namespace lumivane {

namespace {

// A picker: one checkable choice per value, the current one checked; choosing one calls `choose`.
template <typename Value>
void addPicker(QMenu& menu, const QString& title, const std::vector<std::pair<Value, QString>>& choices, Value current,
               std::function<void(Value)> choose) {
  QMenu* picker = addSubmenu(menu, title);
  // A child of the submenu, so it is deleted with it. An action group is exclusive by default:
  // checking one choice clears the others.
  auto* group = new QActionGroup(picker);
  for (const auto& [value, label] : choices) {
    // The callback takes copies of the value and of `choose`, because the list and the parameter
    // are gone by the time an item is chosen. Choosing the entry that is already checked calls
    // `choose` again with the same value.
    QAction* choice = addToggle(*picker, label, value == current, [choose, value] { choose(value); });
    group->addAction(choice);
  }
}

}  // namespace

void addDisplayDestinationItems(QMenu& menu, SignWindows& windows) {
  // Both submenus are filled by the same row builder and differ only in the kind of surface.
  SurfaceRows{windows, SurfaceRows::Kind::wallpaper}.addTo(
      *addSubmenu(menu, QCoreApplication::translate("BoardMenu", "Desktop Wallpaper")));
  SurfaceRows{windows, SurfaceRows::Kind::dedicated}.addTo(
      *addSubmenu(menu, QCoreApplication::translate("BoardMenu", "Board Display")));
  menu.addSeparator();
  // The capture stores the address of the SignWindows object itself, so the item still reaches it
  // after this function has returned.
  addCommand(menu, QCoreApplication::translate("BoardMenu", "Reset Presentation"),
             [windows = &windows] { windows->restoreDesktopControls(); });
}

void addDisplayDestinationsMenu(QMenu& menu, const AppObjects& objects) {
  addDisplayDestinationItems(*addSubmenu(menu, QCoreApplication::translate("BoardMenu", "Display Destinations")),
                             objects.windows);
}

void addMeetingShareMenu(QMenu& menu, const AppObjects& objects) {
  // A pointer to the window rather than a capture of `objects`, whose reference need not be valid
  // any more when an item is chosen.
  ShareWindow* share = &objects.share;
  QMenu* meeting = addSubmenu(menu, QCoreApplication::translate("BoardMenu", "Meeting Share"));
  // The check mark shows the state at building time, but the choice asks isOpen() again: a window
  // that was closed while the menu stood open is opened, not closed a second time.
  addToggle(*meeting, QCoreApplication::translate("BoardMenu", "Share Window", "open the meeting-share window"),
            share->isOpen(), [share] {
              if (share->isOpen()) {
                share->close();
              } else {
                share->open();
              }
            });
  meeting->addSeparator();
  addToggle(*meeting,
            QCoreApplication::translate("BoardMenu", "Keep on Top", "share window floats above other windows"),
            share->isFloating(), [share] { share->setFloating(!share->isFloating()); });
  // The ratios are plain literals that read the same in every language; only the freeform label is
  // translated.
  addPicker<ShareAspect>(
      *meeting, QCoreApplication::translate("BoardMenu", "Aspect", "share window aspect ratio"),
      {
          {ShareAspect::free,
           QCoreApplication::translate("BoardMenu", "Freeform", "share window aspect: unconstrained resize")},
          {ShareAspect::wide, QStringLiteral("16:9")},
          {ShareAspect::standard, QStringLiteral("4:3")},
          {ShareAspect::square, QStringLiteral("1:1")},
      },
      share->aspect(), [share](ShareAspect aspect) { share->setAspect(aspect); });
}

void addParticipationMenu(QMenu& menu, const AppObjects& objects, const MenuServices& services) {
  // The title holds an ampersand, which a menu would take as an accelerator mark. It is doubled to
  // "Participation && Remote" and so drawn with a single one.
  QMenu* participation =
      addSubmenu(menu, literalMenuText(QCoreApplication::translate("BoardMenu", "Participation & Remote")));
  SignServer* server = &objects.server;
  // Read once, so that the check mark and the early return below agree.
  const bool lanEnabled = adminControlsEnabled(*server);
  addToggle(*participation, QCoreApplication::translate("BoardMenu", "Admin Controls"), lanEnabled,
            [server] { setAdminControls(*server, !adminControlsEnabled(*server)); });
  // With the controls off, the submenu holds nothing but their switch. The other items appear when
  // the menu is next built after switching them on.
  if (!lanEnabled) return;

  AudienceCommentFeed* comments = &objects.comments;
  addToggle(*participation,
            QCoreApplication::translate("BoardMenu", "Audience Comments", "LAN remote: audience comment toggle"),
            comments->commentsEnabled(), [comments] { comments->setCommentsEnabled(!comments->commentsEnabled()); });
  std::vector<std::pair<AudienceCommentMode, QString>> modes;
  // Walks the enum's own case table, so the choices keep its order and a mode added there appears
  // without a change here. The raw value is not needed, as the label comes from title().
  for (const auto& [mode, raw] : RawEnumCases<AudienceCommentMode>::cases) modes.emplace_back(mode, title(mode));
  addPicker<AudienceCommentMode>(
      *participation, QCoreApplication::translate("BoardMenu", "Comment Display", "LAN remote: comment layout picker"),
      modes, comments->mode(), [comments](AudienceCommentMode mode) { comments->setMode(mode); });

  // Offered only while comments are on. Leaving the item out does not touch the overlay's own
  // setting.
  if (comments->commentsEnabled()) {
    CommentOverlay* overlay = &objects.commentOverlay;
    addToggle(*participation,
              QCoreApplication::translate("BoardMenu", "Desktop Overlay",
                                          "LAN remote: comments float over the shared screen"),
              overlay->enabled(), [overlay] { overlay->setEnabled(!overlay->enabled()); });
  }
  // The LAN audience link only while its entrance is open: with comments coming through the
  // comment room, or none, the link would answer that the entrance is disabled.
  if (comments->commentsEnabled() && server->audienceEnabled()) {
    participation->addSeparator();
    addTextItem(*participation,
                QCoreApplication::translate("BoardMenu", "Audience link", "LAN remote: audience page label"));
    // This line shows the address as it was when the menu was built. The two commands below work
    // it out again when chosen, so they follow a host name that has changed since.
    addTextItem(*participation, literalMenuText(audienceAddress(services)));
    // `services` is only a reference to the caller's object, so each command keeps a copy and does
    // not depend on how long the original lasts.
    addCommand(*participation,
               QCoreApplication::translate("BoardMenu", "Copy Audience Link", "LAN remote: copy audience URL"),
               [services] { copyAudienceLink(services); });
    addCommand(*participation,
               QCoreApplication::translate("BoardMenu", "Open Audience Page", "LAN remote: open audience URL"),
               [services] { openAudiencePage(services); });
  }

  // The control page section depends on the admin controls alone: it is there whether or not
  // comments are on or the audience entrance is open.
  participation->addSeparator();
  addTextItem(*participation,
              QCoreApplication::translate("BoardMenu", "Control page", "LAN remote: operator page label"));
  addTextItem(*participation, literalMenuText(remoteAddress(services)));
  addCommand(*participation, QCoreApplication::translate("BoardMenu", "Copy Address"),
             [services] { copyRemoteAddress(services); });
  addCommand(*participation, QCoreApplication::translate("BoardMenu", "Open in Browser"),
             [services] { openRemoteAddress(services); });
}

}  // namespace lumivane
