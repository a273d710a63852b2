/*
 * Builds the Board menu items that style the running sign. Each picker is prepared as a list of
 * PickerChoice values, with title, checkmark and action, which addPicker turns into a submenu;
 * on/off settings and timer commands are added directly. Checkmarks, enabled states and the choice
 * of conditional items are snapshots of the model at build time, so a later change shows only
 * after the menu is rebuilt. The actions keep references to the shared model, look, balls and QR
 * board, which must therefore outlive the menu's items.
 */
#include "ui/menus/board_menu_sign_items.h"

#include "content/qr_board.h"
#include "model/look/color_mode.h"
#include "model/look/material_style.h"
#include "model/look/sign_look.h"
#include "model/sign/countdown_presets.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_presets.h"
#include "render/ball_field.h"
#include "render/board/effect_choice.h"
#include "shell/board_commands.h"
#include "shell/menu_items.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace lumivane {
namespace {

// Choices of an enumeration in declaration order, the current value checked; choosing one
// hands it to `set`.
template <class E, class Title, class Set>
std::vector<PickerChoice> enumChoices(E current, Title titleOf, Set set) {
  // Each choice stores its own copy of the setter and its value, because the actions run long
  // after this function has returned. If `current` equals none of the listed cases, no item is
  // checked.
  std::vector<PickerChoice> choices;
  for (const E value : allCases<E>())
    choices.push_back({titleOf(value), value == current, [set, value] { set(value); }});
  return choices;
}

// Bouncing balls are not a text effect, so they need a title of their own; every other choice
// borrows the label of its text effect.
QString effectTitle(EffectChoice choice) {
  if (choice.kind() == EffectChoice::Kind::bouncingBalls) {
    return QCoreApplication::translate("BoardMenu", "Bouncing Balls", "Ambient board effect: roaming balls");
  }
  return label(choice.textEffect());
}

// The effect shown is worked out from the model and the ball field together, so both are passed to
// read the current choice and to apply a new one.
std::vector<PickerChoice> effectChoices(SignModel& model, BallField& balls) {
  const EffectChoice current = EffectChoice::current(model, balls);
  std::vector<PickerChoice> choices;
  for (const EffectChoice choice : EffectChoice::allCases()) {
    // The choice is captured by value and compared with the effect in force at the moment of the
    // click, not with `current`, which may be out of date by then.
    choices.push_back({effectTitle(choice), choice == current, [&model, &balls, choice] {
                         // Picking the effect already showing changes nothing (the balls keep
                         // their places).
                         if (EffectChoice::current(model, balls) == choice) return;
                         EffectChoice::apply(choice, model, balls);
                       }});
  }
  return choices;
}

std::vector<PickerChoice> colorChoices(SignModel& model) {
  std::vector<PickerChoice> choices;
  // A custom colour has no item, so it leaves every item unchecked.
  for (const ColorMode& mode : ColorMode::namedCases()) {
    // `mode` is a reference to the loop's element, so the action keeps a copy of it.
    choices.push_back({mode.shortName(), model.colorMode() == mode, [&model, mode] { model.setColorMode(mode); }});
  }
  return choices;
}

std::vector<PickerChoice> countdownChoices(SignModel& model) {
  std::vector<PickerChoice> choices;
  // Compared exactly: a duration set elsewhere checks no item. Choosing the checked item sets
  // its duration again.
  for (const double seconds : kCountdownPresets) {
    // For example, with a duration of 90 seconds the item for 90 is checked if the presets hold
    // one; at 91 that item is unchecked, as nothing is rounded to the nearest preset.
    choices.push_back({SignTimer::formatted(seconds), model.timer().countdownDuration == seconds,
                       [&model, seconds] { model.setCountdownDuration(seconds); }});
  }
  return choices;
}

void addTimerItems(QMenu& menu, SignModel& model) {
  const SignTimer& timer = model.timer();
  // Only the title depends on the state seen here. The command toggles the timer as it stands when
  // chosen.
  const QString toggleTitle = timer.isRunning() ? QCoreApplication::translate("BoardMenu", "Pause Timer")
                                                : QCoreApplication::translate("BoardMenu", "Start Timer");
  addCommand(menu, toggleTitle, [&model] { toggleTimer(model); });
  QAction* reset =
      addCommand(menu, QCoreApplication::translate("BoardMenu", "Reset Timer"), [&model] { model.resetTimer(); });
  // Reset stays visible but greyed out while the timer has nothing to reset, so the menu keeps its
  // layout.
  reset->setEnabled(timer.canReset());
}

}  // namespace

void addMotionItems(QMenu& menu, const AppObjects& objects) {
  // The local reference names the shared model itself, so the lambdas below may capture it by
  // reference and still use it after this function returns.
  SignModel& model = objects.model;
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Direction"),
            enumChoices(
                model.scrollAxis(), [](ScrollAxis axis) { return label(axis); },
                [&model](ScrollAxis axis) { model.setScrollAxis(axis); }));
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Motion"),
            enumChoices(
                model.playbackMode(), [](PlaybackMode mode) { return label(mode); },
                [&model](PlaybackMode mode) { model.setPlaybackMode(mode); }));
  // The multiplier may lie between presets, so the nearest one is checked. Choosing it, even when
  // already checked, replaces the multiplier with that preset's exact value.
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Speed"),
            enumChoices(
                nearestSpeedPreset(model.scrollSpeedMultiplier()), [](SpeedPreset preset) { return label(preset); },
                [&model](SpeedPreset preset) { model.setScrollSpeedMultiplier(presetValue(preset)); }));
  // Size works as Speed does: the nearest preset carries the checkmark, and a choice stores the
  // preset's exact scale.
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Size"),
            enumChoices(
                nearestTextSizePreset(model.textScale()), [](TextSizePreset preset) { return label(preset); },
                [&model](TextSizePreset preset) { model.setTextScale(presetValue(preset)); }));
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Effect"), effectChoices(model, objects.balls));
  // The flip negates the value read at the click rather than the one used for the checkmark, so it
  // is right even if mirroring changed in between.
  addToggle(menu, QCoreApplication::translate("BoardMenu", "Mirror"), model.isMirrored(),
            [&model] { model.setMirrored(!model.isMirrored()); });
}

void addLookItems(QMenu& menu, const AppObjects& objects) {
  SignModel& model = objects.model;
  SignLook& look = objects.look;
  QRBoard& qr = objects.qr;
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Look"),
            enumChoices(
                look.materialStyle(), [](MaterialStyle style) { return shortName(style); },
                [&look](MaterialStyle style) { look.setMaterialStyle(style); }));
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Color"), colorChoices(model));
  addPicker(menu, QCoreApplication::translate("BoardMenu", "Overlay"),
            enumChoices(
                model.overlayKind(), [](DynamicOverlayKind kind) { return label(kind); },
                [&model](DynamicOverlayKind kind) { model.setOverlayKind(kind); }));

  // Read once, so that all the conditional items below agree on one overlay. A clock gets the
  // seconds toggle, a countdown the duration picker, and any overlay that uses the timer gets the
  // timer commands. Choosing another overlay brings its items at the next rebuild.
  const DynamicOverlayKind overlay = model.overlayKind();
  if (overlay == DynamicOverlayKind::clock) {
    addToggle(menu, QCoreApplication::translate("BoardMenu", "Clock Seconds"), model.overlayShowsSeconds(),
              [&model] { model.setOverlayShowsSeconds(!model.overlayShowsSeconds()); });
  }
  if (overlay == DynamicOverlayKind::countdown) {
    addPicker(menu, QCoreApplication::translate("BoardMenu", "Countdown Duration"), countdownChoices(model));
  }
  if (usesTimer(overlay)) addTimerItems(menu, model);

  QAction* qrCode = addToggle(menu, QCoreApplication::translate("BoardMenu", "QR Code", "QR board: feature name"),
                              qr.isShowing(), [&qr] { qr.setIsShowing(!qr.isShowing()); });
  // Only an empty link disables it: a blank one still lets the QR board say a link is needed.
  qrCode->setEnabled(!qr.content().isEmpty());
}

}  // namespace lumivane
