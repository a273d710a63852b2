#pragma once

#include "content/saved_sign.h"
#include "render/board/board_configuration.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QTimer>
#include <QUuid>

#include <vector>

namespace lumivane {

class InstalledFonts;
class SignThumbnailRenderer;

// Whether a saved sign's preview runs its own clock: while it scrolls or has a text effect,
// unless motion is reduced.
bool savedSignPreviewAnimates(const SavedSign& sign, bool reduceMotion);

// The board of a saved sign's row as the library shows it: the saved-sign preview at time 0
// with the overlay's sample text standing in for an empty message, its clock running while
// the sign moves and motion is not reduced.
BoardConfiguration savedSignRowPreview(const SavedSign& sign, InstalledFonts& fonts, bool reduceMotion,
                                       bool dimFlashingLights);

// The preview pictures of the saved-sign rows that are on screen, and of no others. The list
// hands over the rows it shows whenever it paints or scrolls (`show`); a row that appears asks
// the shared thumbnail renderer for its picture (from the renderer's cache when it holds it,
// else drawn off the main thread), a row that goes is forgotten. Moving rows (scrolling text,
// text effects) are redrawn every 1/15 s while on screen, one frame in flight per row; frames
// are held only while their row is shown, so the memory taken does not grow with the list.
// Main thread only.
class SavedSignPreviews : public QObject {
  Q_OBJECT
 public:
  static constexpr double kFrameIntervalSeconds = 1.0 / 15;

  SavedSignPreviews(SignThumbnailRenderer& renderer, InstalledFonts& fonts, bool reduceMotion, bool dimFlashingLights,
                    QObject* parent = nullptr);

  // The signs of the rows on screen now, each with its preview `points` large at `pixelRatio`.
  void show(const std::vector<const SavedSign*>& onScreen, QSizeF points, qreal pixelRatio);
  // No row is on screen.
  void clear();
  // The configurations are built again (the fonts they resolve changed).
  void refresh();

  // The picture of a shown sign's preview; a null image until it comes (the board stays black).
  QImage picture(const QUuid& id) const;
  bool isShown(const QUuid& id) const { return shown_.contains(id); }
  qsizetype shownCount() const { return shown_.size(); }
  // The frame timer runs: a shown row moves.
  bool isTicking() const { return frameTimer_.isActive(); }

 signals:
  // A shown row's picture changed.
  void pictureChanged(const QUuid& id);
  // Before each round of frames: the list hands over its rows again, so rows scrolled away
  // meanwhile are not drawn.
  void frameDue();

 private:
  struct Shown {
    QUuid id;
    BoardConfiguration configuration;
    bool animates = false;
    QSizeF points;
    QSize pixels;
    double animationStart = 0;
    QByteArray wantedKey;  // the picture asked for last
    QImage picture;
  };

  void requestStill(Shown& shown);
  void requestFrame(Shown& shown);
  void nextFrames();
  void take(const QByteArray& key, const QImage& picture);
  void dropFailed(const QByteArray& key);
  void updateTicking();

  SignThumbnailRenderer& renderer_;
  InstalledFonts& fonts_;
  bool reduceMotion_;
  bool dimFlashingLights_;
  QHash<QUuid, Shown> shown_;
  QTimer frameTimer_;
};

}  // namespace lumivane
