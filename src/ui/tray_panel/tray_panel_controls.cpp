/*
 * Fills the panel's column with the sign's controls, from the message row down to the look picker.
 * Each control reads its value from a shared object and writes the user's choice straight back to
 * it; the object's didChange signal then refreshes the control, so changes made elsewhere appear
 * here too. The handlers hold references to these objects, which therefore have to outlive the
 * widgets.
 */
#include "ui/tray_panel/tray_panel_controls.h"

#include "content/template_messages.h"
#include "model/look/material_style.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "shell/board_commands.h"
#include "shell/menu_items.h"
#include "ui/panels/pane_switch.h"
#include "ui/tray_panel/panel_message_row.h"
#include "ui/tray_panel/panel_timer_row.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

// The functions here belong to no QObject class, so the translation context is named explicitly.
QString tr(const char* text) { return QCoreApplication::translate("TrayPanel", text); }

// A pop-up of every case of an enumeration in declaration order, showing `current()` and
// handing a chosen case to `choose`; it follows `source` whenever that changes.
template <class E, class Title, class Current, class Choose>
QComboBox* makeEnumPicker(ObservableObject& source, Title titleOf, Current current, Choose choose) {
  auto* picker = new QComboBox;
  const auto cases = allCases<E>();
  for (const E value : cases) picker->addItem(titleOf(value));
  // Activated is emitted for a user's choice only, not for setCurrentIndex, so refresh cannot
  // write a value back to its source. The items were added in the order of cases, so the row
  // number is also the position in cases: the third row hands over cases[2].
  QObject::connect(picker, &QComboBox::activated, picker, [choose, cases](int index) {
    if (index >= 0 && index < static_cast<int>(cases.size())) choose(cases[static_cast<std::size_t>(index)]);
  });
  const auto refresh = [picker, current, cases] {
    // If no case equals the current value, the picker keeps the row it had.
    for (std::size_t index = 0; index < cases.size(); ++index) {
      if (cases[index] == current()) picker->setCurrentIndex(static_cast<int>(index));
    }
  };
  QObject::connect(&source, &ObservableObject::didChange, picker, refresh);
  refresh();
  return picker;
}

QToolButton* makeTemplatesButton(const AppObjects& objects) {
  auto* button = new QToolButton;
  button->setObjectName(QStringLiteral("panelTemplates"));
  button->setText(tr("Templates"));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  // Each template is sent as it is, line breaks included.
  for (const QString& text : templateMessages()) {
    // Each action keeps its own copy of the text. Only the menu title goes through
    // literalMenuText; what is submitted is the unaltered template.
    QObject::connect(menu->addAction(literalMenuText(text)), &QAction::triggered, menu,
                     [objects, text] { submitMessage(objects, text); });
  }
  button->setMenu(menu);
  return button;
}

QFrame* makeSeparator() {
  auto* separator = new QFrame;
  separator->setObjectName(QStringLiteral("panelSeparator"));
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  return separator;
}

QComboBox* makeOverlayPicker(SignModel& model) {
  QComboBox* picker = makeEnumPicker<DynamicOverlayKind>(
      model, [](DynamicOverlayKind kind) { return label(kind); }, [&model] { return model.overlayKind(); },
      [&model](DynamicOverlayKind kind) { model.setOverlayKind(kind); });
  picker->setObjectName(QStringLiteral("panelOverlay"));
  // The picker's title names it for assistive technology only.
  picker->setAccessibleName(tr("Overlay"));
  return picker;
}

PaneSwitch* makePausedSwitch(Transport& transport) {
  // Every change flips the transport, whatever the switch reports; unlike the Board menu's
  // item it announces nothing.
  auto* paused = new PaneSwitch(
      tr("Paused"), [&transport] { return transport.isPaused(); },
      [&transport](bool) { transport.setPaused(!transport.isPaused()); });
  paused->setObjectName(QStringLiteral("panelPaused"));
  // Brings the switch up to date when the transport is paused or resumed from somewhere else.
  QObject::connect(&transport, &ObservableObject::didChange, paused, &PaneSwitch::refresh);
  return paused;
}

QWidget* makeLookPicker(SignLook& look) {
  auto* row = new QWidget;
  row->setObjectName(QStringLiteral("panelLook"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title = new QLabel(tr("Look"), row);
  QComboBox* picker = makeEnumPicker<MaterialStyle>(
      look, [](MaterialStyle style) { return shortName(style); }, [&look] { return look.materialStyle(); },
      [&look](MaterialStyle style) { look.setMaterialStyle(style); });
  // The picker comes back without a parent, so the row takes ownership here, ahead of the layout.
  picker->setParent(row);
  picker->setObjectName(QStringLiteral("panelLookPicker"));
  picker->setAccessibleName(tr("Look"));
  title->setBuddy(picker);
  layout->addWidget(title);
  layout->addWidget(picker, 1);
  return row;
}

}  // namespace

// The order of the calls is the order from top to bottom. TrayPanel searches its children for
// panelMessage right after this, so the message row has to be added by then. The timer row is
// created without a parent and decides on its visibility once the stack's widget adopts it.
void addPanelSignControls(QVBoxLayout& stack, const AppObjects& objects) {
  stack.addWidget(makePanelMessageRow(objects));
  stack.addWidget(makeTemplatesButton(objects), 0, Qt::AlignLeading);
  stack.addWidget(makeSeparator());
  stack.addWidget(makeOverlayPicker(objects.model), 0, Qt::AlignLeading);
  stack.addWidget(new PanelTimerRow(objects.model));
  stack.addWidget(makePausedSwitch(objects.transport));
  stack.addWidget(makeLookPicker(objects.look));
}

}  // namespace lumivane
