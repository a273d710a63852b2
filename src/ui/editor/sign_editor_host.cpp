/*
 * Runs the life of the in-place editor from change signals: the edit state, the model, the fonts
 * and a resize of the field all lead to one queued sync, which opens, refreshes or removes the
 * editor. Typed text goes into the model's live draft, masks are pushed to the field, and ink is
 * pulled through the callbacks set by supplyInk. Mouse events on the board are filtered and turned
 * into editor calls. Commit and cancel end the edit at once but leave the editor standing until
 * the next sync.
 */
#include "ui/editor/sign_editor_host.h"

#include "board_view/board_view.h"
#include "board_view/frame_stage.h"
#include "board_view/sign_field.h"
#include "content/qr_board.h"
#include "content/sign_editing.h"
#include "model/board/grid_layout.h"
#include "model/sign/sign_model.h"
#include "text/installed_fonts.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <utility>

namespace lumivane {

SignEditorHost::SignEditorHost(SignEditorHostObjects objects, QObject* parent, EditorRasteriser rasteriser)
    : QObject(parent), objects_(objects), rasteriser_(std::move(rasteriser)) {
  for (ObservableObject* object :
       std::initializer_list<ObservableObject*>{&objects_.editing, &objects_.model, &objects_.fonts}) {
    connect(object, &ObservableObject::didChange, this, &SignEditorHost::scheduleSync);
  }
  objects_.field.installEventFilter(this);
  // An edit already open when the host is made sends no change signal, so the first sync is queued
  // here.
  scheduleSync();
}

void SignEditorHost::supplyInk(SignFieldEditing& editing) const {
  // Both callbacks look up editor_ when they are called, so they follow editors as they come and
  // go. They capture this, so the host must live as long as they are used.
  editing.rasterizeInk = [this](const GridLayout& grid, double nowSeconds) {
    const EditInk ink = editor_ ? editor_->ink() : EditInk();
    return ink.rasterize(grid, objects_.model.colorMode().rgb(), nowSeconds).value_or(SignFieldEditInk());
  };
  editing.sparksLive = [this](double nowSeconds) { return editor_ && editor_->ink().hasLiveSparks(nowSeconds); };
}

// Editors are opened and removed in a later turn of the event loop: the edit begins and ends
// inside event handlers of the very layer that is replaced.
void SignEditorHost::scheduleSync() {
  if (syncQueued_) return;
  syncQueued_ = true;
  QTimer::singleShot(0, this, [this] { sync(); });
}

void SignEditorHost::sync() {
  // Cleared before the work, so that a change raised during it queues another sync instead of
  // being dropped.
  syncQueued_ = false;
  const bool editing = objects_.editing.isEditing();
  // An ending editor goes even when isEditing() is true again; a new edit begun before this turn
  // then gets a fresh editor from open().
  if (editor_ && (!editing || editor_->isEnding())) close();
  if (editing && !editor_) {
    open();
  } else if (editor_) {
    editor_->setMirrored(objects_.model.isMirrored());
    editor_->setRasterParameters(rasterParameters());
    // Text the editor wrote to the draft can come back here; adoptText reports nothing back, so
    // the round trip stops.
    editor_->adoptText(objects_.model.draft());
  }
}

RasterParameters SignEditorHost::rasterParameters() const {
  const SignModel& model = objects_.model;
  RasterParameters parameters;
  parameters.size = objects_.field.stage().frameLayout().boardSize();
  parameters.scale = model.textScale();
  parameters.tate = model.resolvedFrame().allowsPortraitTate;
  parameters.font = objects_.fonts.selection(model.fontId());
  // The cell size comes from the grid laid out for the size set above, so that size must be filled
  // in first.
  parameters.cellSize = GridLayout::forField(parameters.size, model.ledPitch()).cellSize;
  return parameters;
}

void SignEditorHost::open() {
  SignModel& model = objects_.model;
  SignEditorSetup setup;
  // The capture refers to the SignModel itself, not to the local name, so it stays valid after
  // open() returns.
  setup.readText = [&model] { return model.draft(); };
  setup.writeText = [&model](const QString& text) { model.setLiveDraft(text); };
  setup.raster = rasterParameters();
  setup.mirrored = model.isMirrored();
  setup.initialPoint = objects_.editing.initialPoint();
  setup.rasteriser = rasteriser_;
  setup.onCommit = [this] {
    objects_.editing.commit(objects_.model, objects_.qr);
    objects_.field.setEditMask(nullptr);
    // Queued here so that the removal does not depend on a change signal from the edit state.
    scheduleSync();
  };
  setup.onCancel = [this] {
    objects_.editing.cancel(objects_.model);
    objects_.field.setEditMask(nullptr);
    scheduleSync();
  };
  setup.onInk = [this](const EditInk&) {
    if (objects_.editing.isEditing()) redrawBoard();
  };
  setup.onMask = [this](std::shared_ptr<const TextMask> mask) {
    // The ended editor lives on until the sync; the check keeps a late mask from being put back on
    // the field.
    if (objects_.editing.isEditing()) objects_.field.setEditMask(std::move(mask));
  };

  editor_ = new SignEditor(std::move(setup));
  editor_->setBoard(&objects_.field.boardView());
  objects_.field.setInteractionLayer(editor_);
  board_ = &objects_.field.boardView();
  board_->installEventFilter(this);
  // Read before setFocus below, which would make the editor itself the widget to return to.
  focusBeforeEdit_ = QApplication::focusWidget();
  editor_->setFocus(Qt::OtherFocusReason);
  redrawBoard();
}

void SignEditorHost::close() {
  if (board_) board_->removeEventFilter(this);
  // Ended from the keyboard (Escape, the send keys) rather than by the keyboard moving on.
  const bool editorHadFocus = editor_ && editor_->hasFocus();
  // The field is told to let go of the editor only while it still holds it, so a layer set by
  // others stays; otherwise the host deletes the editor.
  if (objects_.field.interactionLayer() == editor_.data()) {
    objects_.field.setInteractionLayer(nullptr);
  } else {
    delete editor_.data();
  }
  editor_ = nullptr;
  objects_.field.setEditMask(nullptr);
  const QPointer<QWidget> previous = std::exchange(focusBeforeEdit_, nullptr);
  // Focus that has already moved elsewhere is left there, and a previous widget that was
  // destroyed, hidden or disabled is passed over.
  if (editorHadFocus && previous && previous->isVisible() && previous->isEnabled()) {
    previous->setFocus(Qt::OtherFocusReason);
  }
}

void SignEditorHost::redrawBoard() {
  if (redrawQueued_) return;
  redrawQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before the tick, so ink reported during it queues one more redraw.
    redrawQueued_ = false;
    objects_.field.tick();
  });
}

bool SignEditorHost::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &objects_.field) {
    // The filter runs before the field handles its resize, so the new size is read in a later
    // turn.
    if (event->type() == QEvent::Resize && editor_) scheduleSync();
    return false;
  }
  if (!editor_ || watched != board_.data()) return false;
  // The board's own window takes the pointer over the editor; its presses are the editor's.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      // The event's own position is relative to the board; going through global coordinates gives
      // the editor's.
      const QPointF point = editor_->mapFromGlobal(mouse->globalPosition());
      if (event->type() == QEvent::MouseMove) {
        if (mouse->buttons().testFlag(Qt::LeftButton)) editor_->dragTo(point);
        return true;
      }
      const bool middle = mouse->button() == Qt::MiddleButton;
      if (event->type() == QEvent::MouseButtonRelease) {
        // As in every X11 text field, a middle click pastes the primary selection.
        if (middle) editor_->pastePrimarySelectionAt(point);
        return true;
      }
      if (mouse->button() != Qt::LeftButton && !middle) return false;
      if (!editor_->hasFocus()) editor_->setFocus(Qt::MouseFocusReason);
      // A middle press only takes the focus, as its paste waits for the release.
      if (!middle) editor_->pressAt(point, event->type() == QEvent::MouseButtonDblClick ? 2 : 1);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace lumivane
