#pragma once

#include "ui/editor/editor_raster_queue.h"
#include "ui/editor/sign_editor.h"

#include <QObject>
#include <QPointer>

namespace lumivane {

class InstalledFonts;
class SignModel;
class QRBoard;
class SignEditing;
class SignField;
struct SignFieldEditing;

// What a field's editor is made from; the objects outlive the host.
struct SignEditorHostObjects {
  SignField& field;
  SignEditing& editing;
  SignModel& model;
  QRBoard& qr;
  InstalledFonts& fonts;
};

// Lays a sign editor over a board field while the message is edited in place: it opens the
// editor when an edit begins, hands the field the editor's text mask and ink, redraws the board on
// every report (also while the board is paused), passes presses and drags on the board to the
// editor, and ends the edit as the editor says, removing it afterwards and giving the keyboard
// back to what held it before.
class SignEditorHost : public QObject {
  Q_OBJECT
 public:
  explicit SignEditorHost(SignEditorHostObjects objects, QObject* parent = nullptr,
                          EditorRasteriser rasteriser = rasterizeEditorText);

  // Points the field's editing seam at the editor's ink: its raster on the board's grid and
  // whether its sparks still glow. The field reads them only while an edit is open.
  void supplyInk(SignFieldEditing& editing) const;

  // The editor while an edit is open.
  SignEditor* editor() const { return editor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleSync();
  void sync();
  void open();
  void close();
  void redrawBoard();
  RasterParameters rasterParameters() const;

  SignEditorHostObjects objects_;
  EditorRasteriser rasteriser_;
  QPointer<SignEditor> editor_;
  QPointer<QWidget> board_;  // the board whose presses go to the editor
  // What held the keyboard before the edit began, which takes it back when the edit ends with
  // the keyboard still in the editor.
  QPointer<QWidget> focusBeforeEdit_;
  bool syncQueued_ = false;
  bool redrawQueued_ = false;
};

}  // namespace lumivane
