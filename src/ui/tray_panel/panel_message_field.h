#pragma once

#include <QPlainTextEdit>

namespace lumivane {

// The panel's multi-line message field: as tall as its text, from 1 to 4 lines, scrolling
// beyond that. Return breaks the line; Ctrl+Return asks for the message to be sent, as the
// application's Send key does elsewhere (a text field gets that key for itself, so the field
// answers it). Main thread only.
class PanelMessageField : public QPlainTextEdit {
  Q_OBJECT
 public:
  static constexpr int kMinLines = 1;
  static constexpr int kMaxLines = 4;

  explicit PanelMessageField(QWidget* parent = nullptr);

  // Replaces the text when it differs, keeping the cursor where it was as far as the new text
  // allows; a text already shown is left alone, so the cursor never jumps while typing.
  void showText(const QString& text);

  // The height `lines` lines of text take in this field, frame included.
  int heightForLines(int lines) const;
  // The lines the text takes as laid out now (at least one per paragraph).
  int shownLineCount() const;

 signals:
  void sendRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitHeight();
};

}  // namespace lumivane
