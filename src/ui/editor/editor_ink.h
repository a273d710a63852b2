#pragma once

#include "ui/editor/edit_ink.h"
#include "ui/editor/editor_text_geometry.h"
#include "ui/editor/text_range.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// The sparks an editor keeps while an edit lasts: bursts over newly typed characters, each
// burst starting two-thirds of a turn of directions after the previous one.
class EditSparks {
 public:
  // Ten sparks over every cluster of `geometry` drawn from characters in `inserted`, born at
  // `nowSeconds` (seconds since 1970).
  void ignite(const EditorTextGeometry& geometry, TextRange inserted, double nowSeconds);
  // Forgets the sparks that stopped glowing by `nowSeconds`; one born later stays.
  void dropExpired(double nowSeconds);

  const std::vector<EditSpark>& live() const { return live_; }

 private:
  std::vector<EditSpark> live_;
  int seed_ = 0;
};

// What the editor's ink is built from, besides its geometry and sparks.
struct EditorInkState {
  const QString& text;  // the editor's current text
  QRectF bounds;        // the editor's bounds
  TextRange selection;
  std::optional<TextRange> marked;  // composing text of an input method
  bool caretShown = false;          // in the blink's on phase while the editor has the keyboard
};

// The ink an editor reports: the caret while nothing is selected and it is shown, else the
// selection (drawn whatever the blink), the marked text, and `sparks`.
EditInk editInkOf(const EditorTextGeometry& geometry, const EditorInkState& state, std::vector<EditSpark> sparks);

}  // namespace lumivane
