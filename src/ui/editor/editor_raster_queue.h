#pragma once

#include "text/cancellation_check.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QObject>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lumivane {

// What the editor's text is rasterised with, besides the text itself.
struct RasterParameters {
  QSizeF size;        // the field the text is fitted into, points
  double scale = 1;   // the sign's text scale
  bool tate = false;  // vertical text is allowed
  FontSelection font;
  // The board's LED cell, points: small horizontal text is fitted to these cells as the board
  // fits the text it shows. Empty: no cells.
  QSizeF cellSize;

  // Exact comparison (QSizeF's own is fuzzy): any change of the field rasterises again.
  friend bool operator==(const RasterParameters& a, const RasterParameters& b) {
    return a.size.width() == b.size.width() && a.size.height() == b.size.height() && a.scale == b.scale &&
           a.tate == b.tate && a.font == b.font && a.cellSize.width() == b.cellSize.width() &&
           a.cellSize.height() == b.cellSize.height();
  }
};

// One rasterisation of the editor's text, stamped with the generation it was requested at.
struct RasterRequest {
  std::int64_t generation = 0;
  QString text;
  RasterParameters parameters;

  // Vertical text needs tate allowed and a field no wider than it is tall.
  bool isVertical() const { return parameters.tate && parameters.size.width() <= parameters.size.height(); }
};

// Rasterises a request on the raster thread, giving up (no mask) once `isCancelled` says so.
using EditorRasteriser =
    std::function<std::shared_ptr<const TextMask>(const RasterRequest&, const CancellationCheck& isCancelled)>;

// The editor's text fitted into its field at one mask pixel per point: vertical columns when the
// request is vertical, else horizontal lines shrunk to the field's width and, small, fitted to
// the board's cells, so that the text being typed looks as it will once shown.
std::shared_ptr<const TextMask> rasterizeEditorText(const RasterRequest& request, const CancellationCheck& isCancelled);

// Rasterises an editor's text off the main thread, newest request only. Every request that
// changes something takes a new generation; a request waiting for the raster thread is replaced
// by a newer one, a rasterisation under way stops at its next cancellation check once a newer
// request waits, and a result reaches `onResult` only while its generation is still the newest
// and the edit is not ending. All editors share one raster thread, so their rasterisations never
// run in parallel. Lives on the main thread; the raster thread shares with it only the waiting
// request and whether a drain is under way, and learns that the queue is gone through them too.
class EditorRasterQueue : public QObject {
  Q_OBJECT
 public:
  // The current result of a request: its mask (stamped with the request's generation), or none
  // for an empty text (handed at once) or a failed rasterisation.
  using ResultHandler = std::function<void(const RasterRequest&, std::shared_ptr<const TextMask>)>;

  explicit EditorRasterQueue(ResultHandler onResult, EditorRasteriser rasteriser = rasterizeEditorText,
                             QObject* parent = nullptr);
  ~EditorRasterQueue() override;

  // Asks for `text` with `parameters`; returns false, doing nothing, when both equal the last
  // request's. An empty text hands `onResult` no mask before returning.
  bool request(const QString& text, const RasterParameters& parameters);

  // The edit is being committed or cancelled: results arriving from now on are dropped.
  void setEnding(bool ending) { ending_ = ending; }
  bool isEnding() const { return ending_; }

  // The generation of the last request that was not skipped; 0 before the first.
  std::int64_t generation() const { return generation_; }
  // The last request's parameters and text.
  const std::optional<RasterParameters>& parameters() const { return parameters_; }
  const QString& text() const { return text_; }

 private:
  struct SharedState;

  // The raster thread's loop: rasterises waiting requests until none waits.
  static void drain(const std::shared_ptr<SharedState>& shared);
  void deliver(const RasterRequest& request, std::shared_ptr<const TextMask> mask);

  ResultHandler onResult_;
  std::shared_ptr<SharedState> shared_;
  std::optional<RasterParameters> parameters_;
  QString text_;
  std::int64_t generation_ = 0;
  bool ending_ = false;
};

}  // namespace lumivane
