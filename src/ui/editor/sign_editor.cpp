#include "ui/editor/sign_editor.h"

#include "platform/date.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lumivane {

namespace {

constexpr int kBlinkMilliseconds = 530;

enum class KeyAction {
  None,
  Commit,
  Cancel,
  Insert,
  LineBreak,
  DeleteBackward,
  DeleteWordBackward,
  DeleteForward,
  Left,
  Right,
  Home,
  End,
  SelectAll,
};

bool isTypedText(const QString& text) {
  if (text.isEmpty()) return false;
  return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

KeyAction keyActionOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return control ? KeyAction::Commit : KeyAction::LineBreak;
    case Qt::Key_Escape:
      return KeyAction::Cancel;
    case Qt::Key_Backspace:
      return control ? KeyAction::DeleteWordBackward : KeyAction::DeleteBackward;
    case Qt::Key_Delete:
      return KeyAction::DeleteForward;
    case Qt::Key_Left:
      return KeyAction::Left;
    case Qt::Key_Right:
      return KeyAction::Right;
    case Qt::Key_Home:
    case Qt::Key_Up:
      return KeyAction::Home;
    case Qt::Key_End:
    case Qt::Key_Down:
      return KeyAction::End;
    case Qt::Key_A:
      if (control) return KeyAction::SelectAll;
      break;
    default:
      break;
  }
  if (control || modifiers.testFlag(Qt::MetaModifier)) return KeyAction::None;
  return isTypedText(event.text()) ? KeyAction::Insert : KeyAction::None;
}

// The boundary of the whole character before or after `position`.
qsizetype graphemeStep(const QString& text, qsizetype position, bool forward) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  finder.setPosition(position);
  const qsizetype next = forward ? finder.toNextBoundary() : finder.toPreviousBoundary();
  return next < 0 ? (forward ? text.size() : 0) : next;
}

// The start of the word before `position`: spaces before it are skipped, then the word.
qsizetype wordStartBefore(const QString& text, qsizetype position) {
  qsizetype start = position;
  while (start > 0 && text.at(start - 1).isSpace()) --start;
  while (start > 0 && !text.at(start - 1).isSpace()) --start;
  return start;
}

}  // namespace

SignEditor::SignEditor(SignEditorSetup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), raster_(setup_.raster), mirrored_(setup_.mirrored) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  setAccessibleName(tr("Message"));

  text_ = setup_.readText ? setup_.readText() : QString();
  anchor_ = cursor_ = text_.size();
  lastReported_ = text_;
  pendingInsertionPoint_ = setup_.initialPoint;
  queue_ = new EditorRasterQueue(
      [this](const RasterRequest& request, std::shared_ptr<const DanmakuTextMask> mask) {
        applyRaster(request, std::move(mask));
      },
      setup_.rasteriser, this);
  requestRaster();
  blink_.start(kBlinkMilliseconds, this);
  qApp->installEventFilter(this);
}

SignEditor::~SignEditor() {
  // Nothing reaches the callbacks once the editor goes.
  ending_ = true;
  qApp->removeEventFilter(this);
}

QString SignEditor::text() const {
  if (marked_.isEmpty()) return text_;
  QString spliced = text_;
  spliced.insert(cursor_, marked_);
  return spliced;
}

void SignEditor::adoptText(const QString& text) {
  if (!marked_.isEmpty() || text == text_) return;
  text_ = text;
  lastReported_ = text;
  anchor_ = std::clamp<qsizetype>(anchor_, 0, text_.size());
  cursor_ = std::clamp<qsizetype>(cursor_, 0, text_.size());
  requestRaster();
  publishInk();
}

TextRange SignEditor::selection() const {
  if (!marked_.isEmpty()) return {caretPosition(), 0};
  return {std::min(anchor_, cursor_), std::abs(cursor_ - anchor_)};
}

void SignEditor::setSelection(TextRange range) {
  anchor_ = std::clamp<qsizetype>(range.location, 0, text_.size());
  cursor_ = std::clamp<qsizetype>(range.end(), anchor_, text_.size());
  caretVisible_ = true;
  publishInk();
}

std::optional<TextRange> SignEditor::markedRange() const {
  if (marked_.isEmpty()) return std::nullopt;
  return TextRange{cursor_, marked_.size()};
}

qsizetype SignEditor::caretPosition() const { return cursor_ + marked_.size(); }

void SignEditor::setRasterParameters(const RasterParameters& parameters) {
  raster_ = parameters;
  requestRaster();
}

QPointF SignEditor::boardPoint(QPointF point) const {
  return mirrored_ ? QPointF(raster_.size.width() - point.x(), point.y()) : point;
}

void SignEditor::pressAt(QPointF point, int clickCount) {
  const qsizetype c = std::min(geometry_.characterIndex(boardPoint(point)), text_.size());
  const auto& fragments = geometry_.fragments();
  const auto under = std::find_if(fragments.begin(), fragments.end(), [&](const TextRange& f) { return f.end() >= c; });
  if (clickCount > 1 && under != fragments.end()) {
    anchor_ = under->location;
    cursor_ = std::min(under->end(), text_.size());
  } else {
    anchor_ = cursor_ = c;
  }
  caretVisible_ = true;
  publishInk();
}

void SignEditor::dragTo(QPointF point) {
  cursor_ = std::min(geometry_.characterIndex(boardPoint(point)), text_.size());
  caretVisible_ = true;
  publishInk();
}

QVariant SignEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle: {
      const QRectF bounds(QPointF(), raster_.size);
      QRectF caret = geometry_.caret(caretPosition(), text(), bounds).rect;
      if (mirrored_) caret.moveLeft(raster_.size.width() - caret.right());
      return caret;
    }
    case Qt::ImSurroundingText:
      return text_;
    case Qt::ImCursorPosition:
      return cursor_;
    case Qt::ImAnchorPosition:
      return anchor_;
    case Qt::ImHints:
      return static_cast<int>(Qt::ImhMultiLine | Qt::ImhNoPredictiveText);
    default:
      return QWidget::inputMethodQuery(query);
  }
}

bool SignEditor::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    // Keys the editor handles must reach it as key presses, not trigger menu shortcuts.
    if (keyActionOf(*static_cast<QKeyEvent*>(event)) != KeyAction::None) {
      event->accept();
      return true;
    }
  } else if (event->type() == QEvent::WindowDeactivate) {
    if (!QApplication::activePopupWidget() && window()->isVisible()) end(Ending::Commit);
  }
  return QWidget::event(event);
}

bool SignEditor::eventFilter(QObject* watched, QEvent* event) {
  if (!ending_ && isPressOutside(watched, event)) end(Ending::Commit);
  return false;  // the press still goes where it was going
}

bool SignEditor::isPressOutside(QObject* watched, QEvent* event) const {
  if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType()) return false;
  const auto button = static_cast<QMouseEvent*>(event)->button();
  if (button != Qt::LeftButton && button != Qt::RightButton) return false;
  if (!isVisible()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget == this || isAncestorOf(widget)) return false;
  if (board_ && (widget == board_ || board_->isAncestorOf(widget))) return false;
  // Menus are how commands reach the edit; using them does not end it.
  if (QApplication::activePopupWidget()) return false;
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return false;
  }
  return true;
}

void SignEditor::end(Ending how) {
  if (ending_) return;
  ending_ = true;
  queue_->setEnding(true);
  const auto& callback = how == Ending::Commit ? setup_.onCommit : setup_.onCancel;
  if (callback) callback();
}

void SignEditor::keyPressEvent(QKeyEvent* event) {
  const KeyAction action = keyActionOf(*event);
  switch (action) {
    case KeyAction::None:
      QWidget::keyPressEvent(event);
      return;
    case KeyAction::Commit:
      end(Ending::Commit);
      break;
    case KeyAction::Cancel:
      // While an input method composes, Escape is its own.
      if (marked_.isEmpty()) end(Ending::Cancel);
      break;
    case KeyAction::Insert:
      replaceSelection(event->text());
      break;
    case KeyAction::LineBreak:
      replaceSelection(QStringLiteral("\n"));
      break;
    case KeyAction::DeleteBackward:
      if (anchor_ == cursor_) anchor_ = graphemeStep(text_, cursor_, false);
      replaceSelection(QString());
      break;
    case KeyAction::DeleteWordBackward:
      if (anchor_ == cursor_) anchor_ = wordStartBefore(text_, cursor_);
      replaceSelection(QString());
      break;
    case KeyAction::DeleteForward:
      if (anchor_ == cursor_) anchor_ = graphemeStep(text_, cursor_, true);
      replaceSelection(QString());
      break;
    case KeyAction::Left:
    case KeyAction::Right: {
      const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
      const bool forward = action == KeyAction::Right;
      if (!extend && anchor_ != cursor_) {
        moveCaret(forward ? std::max(anchor_, cursor_) : std::min(anchor_, cursor_), false);
      } else {
        moveCaret(graphemeStep(text_, cursor_, forward), extend);
      }
      break;
    }
    case KeyAction::Home:
      moveCaret(0, event->modifiers().testFlag(Qt::ShiftModifier));
      break;
    case KeyAction::End:
      moveCaret(text_.size(), event->modifiers().testFlag(Qt::ShiftModifier));
      break;
    case KeyAction::SelectAll:
      setSelection({0, text_.size()});
      break;
  }
  event->accept();
}

void SignEditor::moveCaret(qsizetype position, bool extend) {
  cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
  if (!extend) anchor_ = cursor_;
  caretVisible_ = true;
  publishInk();
}

void SignEditor::replaceSelection(const QString& inserted) {
  const qsizetype start = std::min(anchor_, cursor_);
  text_.replace(start, std::abs(cursor_ - anchor_), inserted);
  anchor_ = cursor_ = start + inserted.size();
  textChanged();
}

void SignEditor::inputMethodEvent(QInputMethodEvent* event) {
  const QString before = text();
  const bool wasComposing = !marked_.isEmpty();
  const qsizetype markedStart = cursor_;
  const QString commit = event->commitString();
  if ((!commit.isEmpty() || !event->preeditString().isEmpty()) && anchor_ != cursor_) replaceSelection(QString());
  if (event->replacementLength() > 0) {
    const qsizetype from = std::clamp<qsizetype>(cursor_ + event->replacementStart(), 0, text_.size());
    const qsizetype to = std::clamp<qsizetype>(from + event->replacementLength(), from, text_.size());
    text_.remove(from, to - from);
    anchor_ = cursor_ = from;
  }
  text_.insert(cursor_, commit);
  anchor_ = cursor_ = cursor_ + commit.size();
  marked_ = event->preeditString();
  event->accept();
  if (wasComposing && !commit.isEmpty() && text() == before) {
    // The composition was taken as it stood: no text change will throw its sparks.
    sparks_.ignite(geometry_, {markedStart, commit.size()}, Date::now().unixSeconds());
  }
  textChanged();
}

void SignEditor::textChanged() {
  const QString current = text();
  if (current != lastReported_) {
    if (marked_.isEmpty()) {
      if (const auto inserted = EditInk::changedRanges(lastReported_, current).after) pendingIgnite_ = inserted;
    }
    lastReported_ = current;
    if (setup_.writeText) setup_.writeText(current);
  }
  requestRaster();
  caretVisible_ = true;
  publishInk();
}

void SignEditor::requestRaster() { queue_->request(text(), raster_); }

void SignEditor::applyRaster(const RasterRequest& request, std::shared_ptr<const DanmakuTextMask> mask) {
  if (ending_) return;
  if (!mask) {
    geometry_ = EditorTextGeometry();
    pendingIgnite_.reset();
    if (setup_.onMask) setup_.onMask(nullptr);
    return;
  }
  geometry_ = EditorTextGeometry(*mask, request.text, request.parameters.size);
  if (pendingInsertionPoint_) {
    const qsizetype c = std::min(geometry_.characterIndex(*pendingInsertionPoint_), text_.size());
    pendingInsertionPoint_.reset();
    anchor_ = cursor_ = c;
  }
  if (pendingIgnite_) {
    sparks_.ignite(geometry_, *pendingIgnite_, Date::now().unixSeconds());
    pendingIgnite_.reset();
  }
  if (setup_.onMask) setup_.onMask(std::move(mask));
  publishInk();
}

void SignEditor::publishInk() {
  const QString current = text();
  const bool focused = window() && window()->focusWidget() == this;
  const double now = Date::now().unixSeconds();
  sparks_.dropExpired(now);
  const EditorInkState state{current, QRectF(QPointF(), raster_.size), selection(), markedRange(),
                             caretVisible_ && focused};
  EditInk ink = editInkOf(geometry_, state, sparks_.live());
  if (inkReported_ && ink == reportedInk_) return;
  reportedInk_ = std::move(ink);
  inkReported_ = true;
  if (setup_.onInk) setup_.onInk(reportedInk_);
}

void SignEditor::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressAt(event->position(), 1);
  event->accept();
}

void SignEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
  pressAt(event->position(), 2);
  event->accept();
}

void SignEditor::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  dragTo(event->position());
  event->accept();
}

void SignEditor::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  caretVisible_ = true;
  publishInk();
}

void SignEditor::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  // A window going away (its owner being destroyed) is not the user leaving the edit.
  const bool windowShown = window()->isVisible();
  if (windowShown && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason) end(Ending::Commit);
  publishInk();
}

void SignEditor::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QWidget::timerEvent(event);
  caretVisible_ = !caretVisible_;
  publishInk();
}

void SignEditor::paintEvent(QPaintEvent*) {
  // Drawn on the board through the reported mask and ink, never here.
}

}  // namespace lumivane
