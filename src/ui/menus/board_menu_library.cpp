#include "ui/menus/board_menu_library.h"

#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/template_messages.h"
#include "shell/board_commands.h"
#include "shell/menu_items.h"

#include <QCoreApplication>
#include <QMenu>

namespace lumivane {
namespace {

QString tr(const char* text) { return QCoreApplication::translate("BoardMenu", text); }

// Each item shows a text and sends it to the board. Templates are short and shown whole;
// messages the user wrote may be of any length.
void addMessageItems(QMenu& menu, const QStringList& texts, const AppObjects& objects, bool userMessages) {
  for (const QString& text : texts) {
    QAction* action = userMessages ? addMessageItem(menu, text) : menu.addAction(literalMenuText(text));
    QObject::connect(action, &QAction::triggered, &menu, [objects, text] { submitMessage(objects, text); });
  }
}

}  // namespace

void addLibraryMenus(QMenu& menu, const AppObjects& objects) {
  if (!objects.saved.signs().empty()) {
    QMenu* saved = addSubmenu(menu, tr("Saved"));
    for (const SavedSign& sign : objects.saved.signs()) {
      // The sign is copied: applying it changes the list the menu was built from.
      QObject::connect(saved->addAction(literalMenuText(sign.displayTitle())), &QAction::triggered, saved,
                       [objects, sign] { applySavedSign(objects, sign); });
    }
  }

  addMessageItems(*addSubmenu(menu, tr("Templates")), templateMessages(), objects, false);

  const QStringList& recentMessages = objects.recents.messages();
  if (recentMessages.isEmpty()) return;
  QMenu* recent = addSubmenu(menu, tr("Recent"));
  addMessageItems(*recent, recentMessages, objects, true);
  recent->addSeparator();
  QObject::connect(recent->addAction(tr("Clear Recent Messages")), &QAction::triggered, recent,
                   [&recents = objects.recents] { recents.clear(); });
  menu.addSeparator();
}

}  // namespace lumivane
