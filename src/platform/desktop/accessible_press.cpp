/*
 * Attaches two functions to a widget through a named child object and answers accessibility
 * queries from them. The factory makes an interface for widgets that have such a child; the
 * interface stores neither function but looks the child up on each query. Role, action list and
 * action therefore follow the current canPress answer, and a replaced pair takes effect at once.
 */
#include "platform/desktop/accessible_press.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QObject>
#include <QWidget>

namespace lumivane {
namespace {

const char* const kHolderName = "lumivane-accessible-press";

// Holds the functions as a child of the widget, so they go with it.
class PressHolder : public QObject {
 public:
  PressHolder(QWidget& widget, std::function<bool()> whetherPressable, std::function<void()> onPress)
      : QObject(&widget), canPress(std::move(whetherPressable)), press(std::move(onPress)) {
    setObjectName(QString::fromLatin1(kHolderName));
  }
  std::function<bool()> canPress;
  std::function<void()> press;
};

// PressHolder has no meta-object of its own, so the type alone would match any child; the name
// makes the cast right.
PressHolder* holderOf(QObject* object) {
  return object ? object->findChild<PressHolder*>(QString::fromLatin1(kHolderName), Qt::FindDirectChildrenOnly)
                : nullptr;
}

class PressableWidget : public QAccessibleWidget {
 public:
  explicit PressableWidget(QWidget* widget) : QAccessibleWidget(widget) {}

  QAccessible::Role role() const override {
    const PressHolder* holder = holderOf(object());
    return holder && holder->canPress() ? QAccessible::Button : QAccessibleWidget::role();
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    const PressHolder* holder = holderOf(object());
    if (holder && holder->canPress()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    PressHolder* holder = holderOf(object());
    // Asked again here, because the answer may have changed since the actions were listed.
    if (name == pressAction() && holder && holder->canPress()) {
      holder->press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
};

QAccessibleInterface* pressableFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType() || !holderOf(object)) return nullptr;
  return new PressableWidget(static_cast<QWidget*>(object));
}

}  // namespace

void setAccessiblePress(QWidget& widget, std::function<bool()> canPress, std::function<void()> press) {
  static const bool installed = [] {
    QAccessible::installFactory(pressableFactory);
    return true;
  }();
  (void)installed;
  // The old holder goes first: with two of the same name, the lookup could go on finding the older
  // one.
  delete holderOf(&widget);
  new PressHolder(widget, std::move(canPress), std::move(press));
}

}  // namespace lumivane
