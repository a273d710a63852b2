/*
 * Ties two pickers and four check boxes to three shared objects and keeps both sides in step. A
 * user's change goes from a control's signal through a lambda to the matching setter; a didChange
 * from any of the objects runs refresh, which writes all the values back with the controls'
 * signals blocked, so the round ends there. A picker's row number is the enum case's position in
 * allCases, both when reading and when writing. The controls and rows must exist before refresh
 * first runs, since it uses them all.
 */
#include "ui/menus/settings_window.h"

#include "model/look/material_style.h"
#include "model/look/sign_look.h"
#include "model/sign/dynamic_overlay_kind.h"
#include "model/sign/sign_model.h"
#include "platform/accessibility_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QShortcut>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace lumivane {
namespace {

// Gives the row of `value` in a picker filled from the same allCases list. A value not listed
// gives -1, which QComboBox::setCurrentIndex takes as no selection.
template <class E>
int indexOf(E value) {
  const auto cases = allCases<E>();
  for (std::size_t index = 0; index < cases.size(); ++index) {
    if (cases[index] == value) return static_cast<int>(index);
  }
  return -1;
}

// The box has no text of its own, because the form's row label shows it; the accessible name gives
// screen readers the same words.
QCheckBox* toggle(const QString& accessibleName, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setAccessibleName(accessibleName);
  return box;
}

}  // namespace

// Qt::Window keeps this a separate window even when it has a parent.
SettingsWindow::SettingsWindow(SignModel& model, SignLook& look, AccessibilitySettings& accessibility, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), lookStore_(look), accessibility_(accessibility) {
  setWindowTitle(tr("Settings"));
  // Like a desktop's preferences windows, it closes with Escape and with the key for closing a
  // window.
  for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
    auto* closeShortcut = new QShortcut(keys, this);
    closeShortcut->setContext(Qt::WindowShortcut);
    connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);
  }
  form_ = new QFormLayout(this);
  form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  overlay_ = new QComboBox(this);
  // Items go in by allCases order, with no data attached, so sorting or filtering them would break
  // the mapping from row to case.
  for (const DynamicOverlayKind kind : allCases<DynamicOverlayKind>()) overlay_->addItem(label(kind));
  look_ = new QComboBox(this);
  for (const MaterialStyle style : allCases<MaterialStyle>()) look_->addItem(shortName(style));
  const QString secondsLabel = tr("Show seconds");
  seconds_ = toggle(secondsLabel, this);
  const QString reduceMotionLabel = tr("Reduce Motion");
  reduceMotion_ = toggle(reduceMotionLabel, this);
  const QString increaseContrastLabel = tr("Increase Contrast");
  increaseContrast_ = toggle(increaseContrastLabel, this);
  const QString dimFlashingLightsLabel = tr("Dim Flashing Lights");
  dimFlashingLights_ = toggle(dimFlashingLightsLabel, this);

  form_->addRow(tr("Overlay"), overlay_);
  form_->addRow(secondsLabel, seconds_);
  form_->addRow(tr("Look"), look_);
  form_->addRow(reduceMotionLabel, reduceMotion_);
  form_->addRow(increaseContrastLabel, increaseContrast_);
  form_->addRow(dimFlashingLightsLabel, dimFlashingLights_);
  // The form keeps one width whatever rows it shows, its padding inside: kFormWidth, or what
  // every row (all shown now) needs in this language. Its height follows the rows shown.
  setFixedWidth(std::max(kFormWidth, form_->sizeHint().width()));

  // Connected after the items are added: the first item put into an empty combo box becomes
  // current and emits this signal, which would overwrite the stored overlay with the first case.
  connect(overlay_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // An index of -1 means no selection; cast to std::size_t it would be far out of range.
    if (index < 0) return;
    const DynamicOverlayKind kind = allCases<DynamicOverlayKind>()[static_cast<std::size_t>(index)];
    if (kind != model_.overlayKind()) model_.setOverlayKind(kind);
  });
  connect(seconds_, &QCheckBox::toggled, this, [this](bool on) {
    if (on != model_.overlayShowsSeconds()) model_.setOverlayShowsSeconds(on);
  });
  connect(look_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    const MaterialStyle style = allCases<MaterialStyle>()[static_cast<std::size_t>(index)];
    if (style != lookStore_.materialStyle()) lookStore_.setMaterialStyle(style);
  });
  // These three setters are called without comparing first; refresh blocks the boxes' signals, so
  // it does not trigger them.
  connect(reduceMotion_, &QCheckBox::toggled, this, [this](bool on) { accessibility_.setReduceMotion(on); });
  connect(increaseContrast_, &QCheckBox::toggled, this, [this](bool on) { accessibility_.setIncreaseContrast(on); });
  connect(dimFlashingLights_, &QCheckBox::toggled, this, [this](bool on) { accessibility_.setDimFlashingLights(on); });

  // The list's type is spelled out because the three pointers differ in type and share only the
  // base ObservableObject.
  for (ObservableObject* object : std::initializer_list<ObservableObject*>{&model_, &lookStore_, &accessibility_}) {
    connect(object, &ObservableObject::didChange, this, &SettingsWindow::refresh);
  }
  refresh();
}

void SettingsWindow::refresh() {
  // The blockers last until the method returns. Without them, setChecked on a switch that has
  // changed would call its setter again while that object's didChange is still being handled.
  const QSignalBlocker blockers[] = {
      QSignalBlocker(overlay_),      QSignalBlocker(seconds_),          QSignalBlocker(look_),
      QSignalBlocker(reduceMotion_), QSignalBlocker(increaseContrast_), QSignalBlocker(dimFlashingLights_)};
  overlay_->setCurrentIndex(indexOf(model_.overlayKind()));
  seconds_->setChecked(model_.overlayShowsSeconds());
  // Hides the label together with the box. The box is set above even while hidden, so it is
  // already right when the row returns.
  form_->setRowVisible(seconds_, model_.overlayKind() == DynamicOverlayKind::clock);
  look_->setCurrentIndex(indexOf(lookStore_.materialStyle()));
  reduceMotion_->setChecked(accessibility_.reduceMotion());
  increaseContrast_->setChecked(accessibility_.increaseContrast());
  dimFlashingLights_->setChecked(accessibility_.dimFlashingLights());
  // Must follow setRowVisible, since a hidden row drops out of the size hint.
  setFixedHeight(form_->sizeHint().height());
}

}  // namespace lumivane
