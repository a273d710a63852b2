#pragma once

#include "render/board/board_configuration.h"
#include "ui/thumbnails/thumbnail_picture_cache.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QSizeF>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class QTimer;

namespace lumivane {

// The one shared offscreen renderer of every preview picture in the process: a worker thread with
// its own headless EGL context draws configurations (built on the main thread, fonts resolved,
// handed over as values) into a byte-bounded LRU cache keyed by configuration and pixel size.
// Built once by the application (LumivaneApp) and handed to windows; main-thread API.
//
// A picture is drawn once however many previews ask for it while it is being drawn; every
// drawn picture is announced through `pictureReady`, and each preview takes only the key it
// waits for, so a preview that has moved on ignores older pictures. Frames of animated
// previews are announced but not kept, so they do not push the still pictures out. While the
// GPU gate is closed (before the application has launched), requests wait and are drawn
// once it opens. Between bursts of pictures the drawing lets go of what it holds: once no
// picture has been asked for in `releaseAfterIdle`, the worker calls its release function (for
// the board renderer, its GL context with the driver's threads and compiled shaders) and hands
// the freed memory back to the system; the next picture makes it all again.
class SignThumbnailRenderer : public QObject {
  Q_OBJECT
 public:
  static constexpr qint64 kDefaultCacheBytes = 48 * 1024 * 1024;
  // Long enough to span the gaps between the pictures of one edit or one library scroll.
  static constexpr std::chrono::milliseconds kReleaseAfterIdle{3000};

  // Draws one picture, on the worker thread: a configuration on a view of `points`, `pixels`
  // large; nothing when it cannot be drawn.
  using DrawFunction =
      std::function<std::optional<QImage>(const BoardConfiguration& configuration, QSizeF points, QSize pixels)>;

  // One picture to draw.
  struct Request {
    QByteArray key;  // thumbnailPictureKey of the rest
    BoardConfiguration configuration;
    QSizeF points;
    QSize pixels;
    bool keepsInCache = true;  // false for the frames of an animated preview
  };

  // Lets go of what drawing holds between pictures, on the worker thread.
  using ReleaseFunction = std::function<void()>;

  explicit SignThumbnailRenderer(qint64 cacheByteLimit = kDefaultCacheBytes,
                                 std::chrono::milliseconds releaseAfterIdle = kReleaseAfterIdle);
  // Draws with `draw` and releases with `release` on the worker thread instead of the board
  // renderer (tests).
  SignThumbnailRenderer(qint64 cacheByteLimit, DrawFunction draw, ReleaseFunction release = {},
                        std::chrono::milliseconds releaseAfterIdle = kReleaseAfterIdle);
  ~SignThumbnailRenderer() override;  // stops and joins the worker, if one was started
  SignThumbnailRenderer(const SignThumbnailRenderer&) = delete;
  SignThumbnailRenderer& operator=(const SignThumbnailRenderer&) = delete;

  qint64 cacheBytes() const;  // what the cache holds now
  qint64 cacheByteLimit() const;

  // The cached picture of `key`, now the most recently used; a null image when there is none.
  QImage cachedPicture(const QByteArray& key);
  // Draws the request's picture unless it is cached (announced at once then) or being drawn.
  void request(Request request);
  bool isDrawing(const QByteArray& key) const { return drawing_.contains(key); }

 signals:
  // A picture has been drawn (or found in the cache for a request).
  void pictureReady(const QByteArray& key, const QImage& picture);
  // A picture could not be drawn; the preview stays as it is.
  void pictureFailed(const QByteArray& key);

 private:
  struct LaunchLink;

  void startWorker();  // with the first picture to draw
  void startOnWorker(Request request);
  void deliver(const QByteArray& key, bool keepsInCache, const std::optional<QImage>& picture);
  void drawWaitingRequests();

  ThumbnailPictureCache cache_;
  QThread* thread_ = nullptr;
  QObject* worker_ = nullptr;  // lives on thread_
  // Read by the worker: true once the renderer is going, so queued requests are skipped.
  std::shared_ptr<std::atomic_bool> stopping_ = std::make_shared<std::atomic_bool>(false);
  struct Drawer {
    DrawFunction draw;
    ReleaseFunction release;
  };
  Drawer drawer_;                // used and destroyed on the worker only
  QTimer* idleTimer_ = nullptr;  // a child of worker_: started and stopped there only
  QSet<QByteArray> drawing_;
  std::vector<Request> waitingForLaunch_;
  std::shared_ptr<LaunchLink> launchLink_;
  std::chrono::milliseconds releaseAfterIdle_;
};

}  // namespace lumivane
