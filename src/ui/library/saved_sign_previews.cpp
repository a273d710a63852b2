/*
 * Keeps one preview picture for each saved sign the list last reported as visible, in a map keyed
 * by sign id. show rebuilds that map and asks the renderer for a single picture of a still row or
 * the first frame of a moving one; the frame timer then asks for the later frames through
 * nextFrames. Finished pictures return by signal and are matched to rows by wantedKey, the key of
 * a row's latest request, so one that is no longer wanted is ignored. The timer runs only while a
 * shown row moves.
 */
#include "ui/library/saved_sign_previews.h"

#include "platform/media_clock.h"
#include "ui/thumbnails/preview_frames.h"
#include "ui/thumbnails/sign_previews.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"
#include "ui/thumbnails/thumbnail_picture_key.h"

#include <cmath>

namespace lumivane {

// Reduced motion wins over both causes of movement: a scrolling sign then gets one still picture,
// drawn at time 0.
bool savedSignPreviewAnimates(const SavedSign& sign, bool reduceMotion) {
  const bool moves = sign.playbackMode == PlaybackMode::scrolling || sign.textEffect != TextEffect::none;
  return moves && !reduceMotion;
}

BoardConfiguration savedSignRowPreview(const SavedSign& sign, InstalledFonts& fonts, bool reduceMotion,
                                       bool dimFlashingLights) {
  BoardConfiguration configuration =
      savedSignPreview(sign, fonts, overlaySampleText(sign.overlayKind), reduceMotion, dimFlashingLights, 0);
  // show copies this flag into Shown::animates, so it decides between timed frames and a single
  // still.
  configuration.liveShaderClock = savedSignPreviewAnimates(sign, reduceMotion);
  return configuration;
}

SavedSignPreviews::SavedSignPreviews(SignThumbnailRenderer& renderer, InstalledFonts& fonts, bool reduceMotion,
                                     bool dimFlashingLights, QObject* parent)
    : QObject(parent),
      renderer_(renderer),
      fonts_(fonts),
      reduceMotion_(reduceMotion),
      dimFlashingLights_(dimFlashingLights) {
  // 1000 / 15 is 66.67, rounded to 67 ms. Qt's default coarse timer may stray from that by 5
  // percent, about 3 ms.
  frameTimer_.setInterval(static_cast<int>(std::lround(kFrameIntervalSeconds * 1000)));
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &SavedSignPreviews::nextFrames);
  connect(&renderer_, &SignThumbnailRenderer::pictureReady, this, &SavedSignPreviews::take);
  connect(&renderer_, &SignThumbnailRenderer::pictureFailed, this, &SavedSignPreviews::dropFailed);
}

// Entries moved into the new map keep their picture, clock and configuration; those left behind
// vanish when it replaces shown_. A configuration is built only when its row appears, so changed
// fonts reach kept rows through refresh.
void SavedSignPreviews::show(const std::vector<const SavedSign*>& onScreen, QSizeF points, qreal pixelRatio) {
  // Rounded to whole device pixels: 301 points at a ratio of 1.5 are 451.5, so 452 pixels.
  const QSize pixels(static_cast<int>(std::lround(points.width() * pixelRatio)),
                     static_cast<int>(std::lround(points.height() * pixelRatio)));
  QHash<QUuid, Shown> next;
  next.reserve(static_cast<qsizetype>(onScreen.size()));
  for (const SavedSign* sign : onScreen) {
    // A sign listed twice gets one entry; a second pass would move from an entry already emptied.
    if (next.contains(sign->id)) continue;
    auto previous = shown_.find(sign->id);
    if (previous != shown_.end()) {
      Shown& kept = next.insert(sign->id, std::move(previous.value())).value();
      // Scrolling alone changes neither size, so a kept row asks for nothing here, however often
      // the list paints.
      if (kept.points != points || kept.pixels != pixels) {
        kept.points = points;
        kept.pixels = pixels;
        kept.animates ? requestFrame(kept) : requestStill(kept);
      }
      continue;
    }
    Shown shown;
    shown.id = sign->id;
    shown.configuration = savedSignRowPreview(*sign, fonts_, reduceMotion_, dimFlashingLights_);
    shown.animates = shown.configuration.liveShaderClock;
    shown.points = points;
    shown.pixels = pixels;
    // The clock starts when the row appears; a row that scrolls away and returns begins again at
    // time 0.
    shown.animationStart = mediaTimeSeconds();
    Shown& added = next.insert(sign->id, std::move(shown)).value();
    added.animates ? requestFrame(added) : requestStill(added);
  }
  shown_ = std::move(next);
  updateTicking();
}

void SavedSignPreviews::clear() {
  shown_.clear();
  updateTicking();
}

void SavedSignPreviews::refresh() {
  // Rows come back, with configurations built anew, when the list next hands them over.
  clear();
}

QImage SavedSignPreviews::picture(const QUuid& id) const {
  const auto found = shown_.constFind(id);
  return found == shown_.constEnd() ? QImage() : found->picture;
}

void SavedSignPreviews::requestStill(Shown& shown) {
  if (shown.points.isEmpty() || shown.pixels.isEmpty()) return;
  BoardConfiguration still = previewFrame(shown.configuration, shown.points, 0);
  QByteArray key = thumbnailPictureKey(still, shown.points, shown.pixels);
  // The same key means the picture is already here or asked for. This also keeps a failed still
  // from being asked for again at the same size.
  if (key == shown.wantedKey) return;
  shown.wantedKey = key;
  // A picture the cache holds is taken at once, without a round through the renderer's signal.
  if (QImage cached = renderer_.cachedPicture(key); !cached.isNull()) {
    shown.picture = std::move(cached);
    emit pictureChanged(shown.id);
    return;
  }
  renderer_.request({std::move(key), std::move(still), shown.points, shown.pixels, true});
}

void SavedSignPreviews::requestFrame(Shown& shown) {
  if (shown.points.isEmpty() || shown.pixels.isEmpty()) return;
  // One frame at a time: a slow GPU lowers the frame rate instead of queueing frames.
  if (!shown.wantedKey.isEmpty() && renderer_.isDrawing(shown.wantedKey)) return;
  // The time is read anew for each frame, so after a slow one the animation jumps to the present
  // moment instead of lagging behind.
  BoardConfiguration frame = previewFrame(shown.configuration, shown.points, mediaTimeSeconds() - shown.animationStart);
  QByteArray key = thumbnailPictureKey(frame, shown.points, shown.pixels);
  shown.wantedKey = key;
  renderer_.request({std::move(key), std::move(frame), shown.points, shown.pixels, false});
}

void SavedSignPreviews::nextFrames() {
  // Emitted before the loop, not within it: a directly connected slot may call show, which
  // replaces the map the loop walks.
  emit frameDue();
  for (Shown& shown : shown_) {
    if (shown.animates) requestFrame(shown);
  }
  updateTicking();
}

void SavedSignPreviews::take(const QByteArray& key, const QImage& picture) {
  for (auto it = shown_.begin(); it != shown_.end(); ++it) {
    // The loop goes on after a match, since rows with equal keys all take the same picture.
    if (it->wantedKey != key) continue;
    it->picture = picture;
    emit pictureChanged(it.key());
  }
}

void SavedSignPreviews::dropFailed(const QByteArray& key) {
  // The next frame may try again; a still picture that failed stays black.
  for (Shown& shown : shown_) {
    if (shown.wantedKey == key && shown.animates) shown.wantedKey.clear();
  }
}

void SavedSignPreviews::updateTicking() {
  bool moving = false;
  for (const Shown& shown : shown_) moving = moving || shown.animates;
  // Starting an active QTimer restarts its interval, so frequent calls from show could otherwise
  // put off the next frame again and again.
  if (moving && !frameTimer_.isActive()) {
    frameTimer_.start();
  } else if (!moving) {
    frameTimer_.stop();
  }
}

}  // namespace lumivane
