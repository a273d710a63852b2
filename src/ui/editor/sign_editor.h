#pragma once

#include "text/text_mask.h"
#include "ui/editor/edit_ink.h"
#include "ui/editor/editor_ink.h"
#include "ui/editor/editor_raster_queue.h"
#include "ui/editor/editor_text_geometry.h"
#include "ui/editor/text_range.h"

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

// What an editor is made with: its text binding, what the text is rasterised with, and where
// its outputs go.
struct SignEditorSetup {
  std::function<QString()> readText;              // the text the edit starts from
  std::function<void(const QString&)> writeText;  // every change of the text, marked text included
  RasterParameters raster;                        // the field the text fills, its scale, font and tate
  bool mirrored = false;                          // the board shows the text mirrored left to right
  std::optional<QPointF> initialPoint;            // where the press that began the edit hit, unmirrored
  EditorRasteriser rasteriser = rasterizeEditorText;
  std::function<void()> onCommit;
  std::function<void()> onCancel;
  std::function<void(const EditInk&)> onInk;
  std::function<void(std::shared_ptr<const TextMask>)> onMask;  // none while there is no text
};

// The text field that takes the typing while the message is edited in place on the board. It is
// a plain text edit, so keys, the clipboard (and on X11 the primary selection), undo and input
// methods behave as in every text field of the desktop; it draws nothing: what the user sees is
// the board, which shows the text mask and the edit ink this editor reports. Caret, selection,
// presses and Up/Down follow the glyphs of the mask, never a text layout of the widget's own. The
// edit ends once, by whichever comes first: Ctrl+Return or Ctrl+Enter (commit), Escape without
// marked text (cancel), focus given to another widget of the application, the application left
// for another one, or a press outside the editor and its board in any window (commit). Menus,
// the application's own dialogs and panels do not end it, and a key that reaches the editor's
// window while it lost the focus to them is handed back to it.
// Main thread only.
class SignEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit SignEditor(SignEditorSetup setup, QWidget* parent = nullptr);
  ~SignEditor() override;

  // The text as reported: the committed text with the marked text spliced in at the caret.
  QString text() const;
  // Adopts a text changed elsewhere, unless an input method is composing; reports nothing back.
  void adoptText(const QString& text);
  TextRange selection() const;
  void setSelection(TextRange range);
  const QString& markedText() const { return marked_; }
  // The range of the marked text within text(); none without marked text.
  std::optional<TextRange> markedRange() const;

  // Rasterises again when any parameter differs from the last request's.
  void setRasterParameters(const RasterParameters& parameters);
  void setMirrored(bool mirrored) { mirrored_ = mirrored; }
  // Presses on `board` (and its children) are the editor's own, not presses outside it.
  void setBoard(QWidget* board) { board_ = board; }

  // A press, double press (clickCount > 1) or drag at a point of this widget as seen on the board.
  void pressAt(QPointF point, int clickCount = 1);
  void dragTo(QPointF point);
  // A middle click at a point as seen on the board: the primary selection is pasted there, where
  // the desktop has one.
  void pastePrimarySelectionAt(QPointF point);

  const EditorTextGeometry& textGeometry() const { return geometry_; }
  // The last ink reported.
  const EditInk& ink() const { return reportedInk_; }
  bool isEnding() const { return ending_; }

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  enum class Ending { Commit, Cancel };
  void end(Ending how);
  bool isPressOutside(QObject* watched, QEvent* event) const;
  // Whether a key meant for this editor went to another widget of its window, as it can while a
  // menu bar or popup had the focus and gave it back elsewhere.
  bool isStrayKey(QObject* watched, QEvent* event) const;
  void endUnlessTheApplicationStaysActive();

  // The document's text with line breaks as "\n", positions unchanged.
  QString documentText() const;
  void documentChanged();
  void textChanged();
  void selectionMoved();
  void moveCaret(qsizetype position, bool extend);
  // The position one line up or down from the caret, nearest the caret's place on the board.
  qsizetype positionOnAdjacentLine(bool down) const;
  void applyRaster(const RasterRequest& request, std::shared_ptr<const TextMask> mask);
  void requestRaster();
  void publishInk();
  QPointF boardPoint(QPointF point) const;
  qsizetype caretPosition() const;

  SignEditorSetup setup_;
  RasterParameters raster_;
  bool mirrored_ = false;
  QPointer<QWidget> board_;
  EditorRasterQueue* queue_ = nullptr;

  QString marked_;  // the input method's composing text, shown at the caret
  QString lastReported_;
  bool composing_ = false;  // an input-method event is being applied
  bool adopting_ = false;   // a text from elsewhere is being taken in

  EditorTextGeometry geometry_;
  EditSparks sparks_;
  std::optional<TextRange> pendingIgnite_;
  std::optional<QPointF> pendingInsertionPoint_;
  EditInk reportedInk_;
  bool inkReported_ = false;
  bool caretVisible_ = true;
  QBasicTimer blink_;
  bool ending_ = false;
  bool endCheckQueued_ = false;
};

}  // namespace lumivane
