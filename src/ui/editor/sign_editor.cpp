#include "ui/editor/sign_editor.h"

#include "platform/date.h"
#include "ui/editor/pasted_text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <utility>

namespace lumivane {

namespace {

constexpr int kBlinkMilliseconds = 530;

bool isCommitKey(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
         event.modifiers().testFlag(Qt::ControlModifier);
}

bool isCancelKey(const QKeyEvent& event) { return event.key() == Qt::Key_Escape; }

bool isLineMove(const QKeyEvent& event) {
  return event.matches(QKeySequence::MoveToPreviousLine) || event.matches(QKeySequence::MoveToNextLine) ||
         event.matches(QKeySequence::SelectPreviousLine) || event.matches(QKeySequence::SelectNextLine);
}

// Redo's second key on Linux desktops, which not every key theme lists.
bool isRedoAlias(const QKeyEvent& event) {
  return event.key() == Qt::Key_Y && event.modifiers() == Qt::ControlModifier;
}

// The keys a text field acts on, which must reach the editor rather than a shortcut of the
// window or the application while it has the focus.
bool isEditingKey(const QKeyEvent& event) {
  static constexpr QKeySequence::StandardKey kKeys[] = {
      QKeySequence::Undo,
      QKeySequence::Redo,
      QKeySequence::Cut,
      QKeySequence::Copy,
      QKeySequence::Paste,
      QKeySequence::SelectAll,
      QKeySequence::Delete,
      QKeySequence::Backspace,
      QKeySequence::DeleteStartOfWord,
      QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine,
      QKeySequence::DeleteCompleteLine,
      QKeySequence::MoveToNextChar,
      QKeySequence::MoveToPreviousChar,
      QKeySequence::MoveToNextWord,
      QKeySequence::MoveToPreviousWord,
      QKeySequence::MoveToStartOfLine,
      QKeySequence::MoveToEndOfLine,
      QKeySequence::MoveToStartOfDocument,
      QKeySequence::MoveToEndOfDocument,
      QKeySequence::SelectNextChar,
      QKeySequence::SelectPreviousChar,
      QKeySequence::SelectNextWord,
      QKeySequence::SelectPreviousWord,
      QKeySequence::SelectStartOfLine,
      QKeySequence::SelectEndOfLine,
      QKeySequence::SelectStartOfDocument,
      QKeySequence::SelectEndOfDocument,
      QKeySequence::InsertParagraphSeparator,
      QKeySequence::InsertLineSeparator,
  };
  for (const QKeySequence::StandardKey key : kKeys) {
    if (event.matches(key)) return true;
  }
  if (isCommitKey(event) || isCancelKey(event) || isLineMove(event) || isRedoAlias(event)) return true;
  const bool typed = !event.text().isEmpty() && event.text().front().isPrint();
  return typed && (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// Keys that only ever type or delete text, never navigate a menu.
bool isTyping(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) return true;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint() && text != QStringLiteral(" ");
}

// The start of the line holding `position`.
qsizetype lineStartAt(const QString& text, qsizetype position) {
  return position <= 0 ? 0 : text.lastIndexOf(QLatin1Char('\n'), position - 1) + 1;
}

qsizetype lineEndAt(const QString& text, qsizetype position) {
  const qsizetype end = text.indexOf(QLatin1Char('\n'), position);
  return end < 0 ? text.size() : end;
}

// Grapheme boundaries from `from` to `to`, both included.
std::vector<qsizetype> characterBoundaries(const QString& text, qsizetype from, qsizetype to) {
  std::vector<qsizetype> boundaries{from};
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  graphemes.setPosition(from);
  for (qsizetype next = graphemes.toNextBoundary(); next >= 0 && next <= to; next = graphemes.toNextBoundary()) {
    boundaries.push_back(next);
  }
  if (boundaries.back() != to) boundaries.push_back(to);
  return boundaries;
}

}  // namespace

SignEditor::SignEditor(SignEditorSetup setup, QWidget* parent)
    : QPlainTextEdit(parent), setup_(std::move(setup)), raster_(setup_.raster), mirrored_(setup_.mirrored) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // One line of the document is one line of the message, never wrapped by a layout nobody sees.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setTabChangesFocus(true);
  // Drops would land where the widget's own invisible layout puts them.
  setAcceptDrops(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAccessibleName(tr("Message"));

  setPlainText(setup_.readText ? setup_.readText() : QString());
  moveCaret(documentText().size(), false);
  lastReported_ = text();
  pendingInsertionPoint_ = setup_.initialPoint;
  connect(this, &QPlainTextEdit::textChanged, this, &SignEditor::documentChanged);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &SignEditor::selectionMoved);
  connect(this, &QPlainTextEdit::selectionChanged, this, &SignEditor::selectionMoved);
  queue_ =
      new EditorRasterQueue([this](const RasterRequest& request,
                                   std::shared_ptr<const TextMask> mask) { applyRaster(request, std::move(mask)); },
                            setup_.rasteriser, this);
  requestRaster();
  blink_.start(kBlinkMilliseconds, this);
  qApp->installEventFilter(this);
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) endUnlessTheApplicationStaysActive();
  });
}

SignEditor::~SignEditor() {
  // Nothing reaches the callbacks once the editor goes.
  ending_ = true;
  qApp->removeEventFilter(this);
}

QString SignEditor::documentText() const {
  QString raw = document()->toRawText();
  for (QChar& c : raw) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  }
  return raw;
}

QString SignEditor::text() const {
  QString spliced = documentText();
  if (!marked_.isEmpty()) spliced.insert(textCursor().position(), marked_);
  return spliced;
}

void SignEditor::adoptText(const QString& text) {
  if (!marked_.isEmpty() || text == documentText()) return;
  const TextRange kept = selection();
  // An edit of the document like any other, so that Undo can take it back too.
  adopting_ = true;
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  all.insertText(text);
  adopting_ = false;
  lastReported_ = this->text();
  setSelection(kept);
  requestRaster();
  publishInk();
}

TextRange SignEditor::selection() const {
  if (!marked_.isEmpty()) return {caretPosition(), 0};
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void SignEditor::setSelection(TextRange range) {
  const qsizetype size = documentText().size();
  const qsizetype start = std::clamp<qsizetype>(range.location, 0, size);
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(range.end(), start, size)), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  caretVisible_ = true;
  publishInk();
}

std::optional<TextRange> SignEditor::markedRange() const {
  if (marked_.isEmpty()) return std::nullopt;
  return TextRange{textCursor().position(), marked_.size()};
}

qsizetype SignEditor::caretPosition() const { return textCursor().position() + marked_.size(); }

void SignEditor::setRasterParameters(const RasterParameters& parameters) {
  raster_ = parameters;
  requestRaster();
}

QPointF SignEditor::boardPoint(QPointF point) const {
  return mirrored_ ? QPointF(raster_.size.width() - point.x(), point.y()) : point;
}

void SignEditor::pressAt(QPointF point, int clickCount) {
  const qsizetype size = documentText().size();
  const qsizetype c = std::min(geometry_.characterIndex(boardPoint(point)), size);
  const auto& fragments = geometry_.fragments();
  const auto under = std::find_if(fragments.begin(), fragments.end(), [&](const TextRange& f) { return f.end() >= c; });
  if (clickCount > 1 && under != fragments.end()) {
    setSelection({under->location, std::min(under->end(), size) - under->location});
  } else {
    moveCaret(c, false);
  }
}

void SignEditor::dragTo(QPointF point) {
  moveCaret(std::min(geometry_.characterIndex(boardPoint(point)), documentText().size()), true);
}

void SignEditor::pastePrimarySelectionAt(QPointF point) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection() || isReadOnly()) return;
  const QMimeData* primary = clipboard->mimeData(QClipboard::Selection);
  if (primary == nullptr || !canInsertFromMimeData(primary)) return;
  pressAt(point);
  insertFromMimeData(primary);
}

bool SignEditor::canInsertFromMimeData(const QMimeData* source) const { return source->hasText(); }

void SignEditor::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  insertPlainText(pastedPlainText(source->text()));
}

QMimeData* SignEditor::createMimeDataFromSelection() const {
  QString selected = textCursor().selectedText();
  for (QChar& c : selected) {
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
  }
  auto* mime = new QMimeData;
  mime->setText(selected);
  return mime;
}

QVariant SignEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImCursorRectangle: {
      const QRectF bounds(QPointF(), raster_.size);
      QRectF caret = geometry_.caret(caretPosition(), text(), bounds).rect;
      if (mirrored_) caret.moveLeft(raster_.size.width() - caret.right());
      return caret;
    }
    case Qt::ImHints:
      return static_cast<int>(Qt::ImhMultiLine | Qt::ImhNoPredictiveText);
    default:
      return QPlainTextEdit::inputMethodQuery(query);
  }
}

bool SignEditor::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Keys the editor acts on reach it as key presses instead of triggering a shortcut.
      if (isEditingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
      }
      break;
    case QEvent::WindowDeactivate:
      endUnlessTheApplicationStaysActive();
      break;
    // The pointer reaches a text edit through its viewport; events sent to the editor itself
    // (the board forwards its presses, tests click it) are taken the same way.
    case QEvent::MouseButtonPress:
      mousePressEvent(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonDblClick:
      mouseDoubleClickEvent(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseMove:
      mouseMoveEvent(static_cast<QMouseEvent*>(event));
      return true;
    case QEvent::MouseButtonRelease:
      mouseReleaseEvent(static_cast<QMouseEvent*>(event));
      return true;
    default:
      break;
  }
  return QPlainTextEdit::event(event);
}

// The window stops being the active one when a dialog or a panel of the application opens as
// well as when the user turns to another application; only the latter ends the edit. Which one
// it was is known once the window system has activated the next window.
void SignEditor::endUnlessTheApplicationStaysActive() {
  if (endCheckQueued_ || ending_) return;
  endCheckQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    endCheckQueued_ = false;
    if (QApplication::activeWindow() == nullptr && !QApplication::activePopupWidget() && window()->isVisible()) {
      end(Ending::Commit);
    }
  });
}

bool SignEditor::eventFilter(QObject* watched, QEvent* event) {
  if (ending_) return false;
  if (isPressOutside(watched, event)) {
    end(Ending::Commit);
    return false;  // the press still goes where it was going
  }
  if (isStrayKey(watched, event)) {
    setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(this, event);
    return true;
  }
  return false;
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

bool SignEditor::isStrayKey(QObject* watched, QEvent* event) const {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !isVisible()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget == this || isAncestorOf(widget) || widget->window() != window() || !isActiveWindow()) return false;
  if (QApplication::activePopupWidget()) return false;
  // Only where the key is first delivered: the focus widget, or the window when none has it.
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr ? widget != focus : widget != window()) return false;
  // A menu bar left in keyboard navigation (as Escape from one of its menus leaves it) keeps
  // the keys that navigate it; typing goes on in the editor.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (qobject_cast<QMenuBar*>(w)) return isTyping(*static_cast<QKeyEvent*>(event));
  }
  // Any other widget could have the focus only by losing it on the way back from a menu: giving
  // the focus to it otherwise ends the edit.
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
  if (isCommitKey(*event)) {
    end(Ending::Commit);
  } else if (isCancelKey(*event)) {
    // While an input method composes, Escape is its own.
    if (marked_.isEmpty()) end(Ending::Cancel);
  } else if (isLineMove(*event)) {
    const bool down = event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine);
    const bool extend =
        event->matches(QKeySequence::SelectPreviousLine) || event->matches(QKeySequence::SelectNextLine);
    moveCaret(positionOnAdjacentLine(down), extend);
  } else if (isRedoAlias(*event) && !event->matches(QKeySequence::Redo)) {
    redo();
  } else {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  event->accept();
}

qsizetype SignEditor::positionOnAdjacentLine(bool down) const {
  const QString current = documentText();
  const qsizetype position = textCursor().position();
  const qsizetype lineStart = lineStartAt(current, position);
  const qsizetype lineEnd = lineEndAt(current, position);
  // Past the first or the last line the caret goes to the start or the end of the text.
  if (!down && lineStart == 0) return 0;
  if (down && lineEnd == current.size()) return current.size();
  const qsizetype targetStart = down ? lineEnd + 1 : lineStartAt(current, lineStart - 1);
  const qsizetype targetEnd = lineEndAt(current, targetStart);
  const std::vector<qsizetype> candidates = characterBoundaries(current, targetStart, targetEnd);

  const bool glyphsOnTarget =
      std::any_of(geometry_.fragments().begin(), geometry_.fragments().end(),
                  [&](const TextRange& f) { return f.location >= targetStart && f.end() <= targetEnd; });
  if (!glyphsOnTarget) {
    // No glyph to aim at: keep the count of characters from the line's start.
    const qsizetype column = static_cast<qsizetype>(characterBoundaries(current, lineStart, position).size()) - 1;
    return candidates[static_cast<std::size_t>(
        std::min<qsizetype>(column, static_cast<qsizetype>(candidates.size()) - 1))];
  }
  // The place on the target line nearest the caret's place on the board.
  const QRectF bounds(QPointF(), raster_.size);
  const double x = geometry_.caret(position, current, bounds).rect.center().x();
  qsizetype best = candidates.front();
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const qsizetype candidate : candidates) {
    const double distance = std::abs(geometry_.caret(candidate, current, bounds).rect.center().x() - x);
    if (distance < bestDistance) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

void SignEditor::moveCaret(qsizetype position, bool extend) {
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(std::clamp<qsizetype>(position, 0, documentText().size())),
                     extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
  setTextCursor(cursor);
  caretVisible_ = true;
  publishInk();
}

void SignEditor::selectionMoved() {
  if (composing_ || adopting_) return;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (textCursor().hasSelection() && clipboard->supportsSelection()) {
    std::unique_ptr<QMimeData> selected(createMimeDataFromSelection());
    clipboard->setText(selected->text(), QClipboard::Selection);
  }
  caretVisible_ = true;
  publishInk();
}

void SignEditor::inputMethodEvent(QInputMethodEvent* event) {
  const QString before = text();
  const bool wasComposing = !marked_.isEmpty();
  const qsizetype markedStart = textCursor().position();
  const QString commit = event->commitString();
  composing_ = true;
  QPlainTextEdit::inputMethodEvent(event);
  composing_ = false;
  marked_ = event->preeditString();
  if (wasComposing && !commit.isEmpty() && text() == before) {
    // The composition was taken as it stood: no text change will throw its sparks.
    sparks_.ignite(geometry_, {markedStart, commit.size()}, Date::now().unixSeconds());
  }
  textChanged();
}

void SignEditor::documentChanged() {
  if (composing_) return;  // reported once the whole input-method event is applied
  if (adopting_) return;   // taken from elsewhere, so not reported back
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

void SignEditor::applyRaster(const RasterRequest& request, std::shared_ptr<const TextMask> mask) {
  if (ending_) return;
  if (!mask) {
    geometry_ = EditorTextGeometry();
    pendingIgnite_.reset();
    if (setup_.onMask) setup_.onMask(nullptr);
    return;
  }
  geometry_ = EditorTextGeometry(*mask, request.text, request.parameters.size);
  if (pendingInsertionPoint_) {
    const qsizetype c = std::min(geometry_.characterIndex(*pendingInsertionPoint_), documentText().size());
    pendingInsertionPoint_.reset();
    moveCaret(c, false);
  }
  if (pendingIgnite_) {
    sparks_.ignite(geometry_, *pendingIgnite_, Date::now().unixSeconds());
    pendingIgnite_.reset();
  }
  if (setup_.onMask) setup_.onMask(std::move(mask));
  publishInk();
}

void SignEditor::publishInk() {
  if (queue_ == nullptr) return;  // still being made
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
  if (event->button() != Qt::LeftButton) {
    event->accept();  // a middle click pastes on release
    return;
  }
  pressAt(event->position(), 1);
  event->accept();
}

void SignEditor::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->accept();
  pressAt(event->position(), 2);
  event->accept();
}

void SignEditor::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons().testFlag(Qt::LeftButton)) dragTo(event->position());
  event->accept();
}

void SignEditor::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) pastePrimarySelectionAt(event->position());
  event->accept();
}

void SignEditor::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  caretVisible_ = true;
  publishInk();
}

void SignEditor::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  // A window going away (its owner being destroyed) is not the user leaving the edit, nor is a
  // menu or another window taking the keyboard for a while (the window stays the one the focus
  // comes back to; leaving the application is seen by its deactivation).
  const bool windowShown = window()->isVisible();
  const bool focusStaysInWindow =
      reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
  if (windowShown && focusStaysInWindow) end(Ending::Commit);
  publishInk();
}

void SignEditor::timerEvent(QTimerEvent* event) {
  if (event->timerId() != blink_.timerId()) return QPlainTextEdit::timerEvent(event);
  caretVisible_ = !caretVisible_;
  publishInk();
}

void SignEditor::paintEvent(QPaintEvent*) {
  // Drawn on the board through the reported mask and ink, never here.
}

}  // namespace lumivane
