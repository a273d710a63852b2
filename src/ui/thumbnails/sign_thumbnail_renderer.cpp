#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include "platform/allocator_tuning.h"
#include "platform/gpu/submission_gate.h"
#include "render/still/offscreen_board_drawer.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace lumivane {

// Lets the GPU gate's launch callback, which runs on whichever thread opens the gate, reach the
// renderer only while it exists.
struct SignThumbnailRenderer::LaunchLink {
  std::mutex mutex;
  SignThumbnailRenderer* renderer = nullptr;  // guarded by mutex
};

SignThumbnailRenderer::SignThumbnailRenderer(qint64 cacheByteLimit, std::chrono::milliseconds releaseAfterIdle)
    : SignThumbnailRenderer(cacheByteLimit, {}, {}, releaseAfterIdle) {
  // The board renderer's drawing: its context is made on the worker by the first picture.
  // Nothing has been posted to the worker yet.
  auto drawer = std::make_shared<OffscreenBoardDrawer>();
  drawer_.draw = [drawer](const BoardConfiguration& configuration, QSizeF points, QSize pixels) {
    return drawer->draw(configuration, points, pixels);
  };
  drawer_.release = [drawer] { drawer->release(); };
}

SignThumbnailRenderer::SignThumbnailRenderer(qint64 cacheByteLimit, DrawFunction draw, ReleaseFunction release,
                                             std::chrono::milliseconds releaseAfterIdle)
    : QObject(nullptr),
      cache_(cacheByteLimit),
      drawer_{std::move(draw), std::move(release)},
      launchLink_(std::make_shared<LaunchLink>()),
      releaseAfterIdle_(releaseAfterIdle) {
  launchLink_->renderer = this;
}

void SignThumbnailRenderer::startWorker() {
  thread_ = new QThread(this);
  thread_->setObjectName(QStringLiteral("SignThumbnails"));
  worker_ = new QObject;
  idleTimer_ = new QTimer(worker_);
  idleTimer_->setSingleShot(true);
  idleTimer_->setInterval(releaseAfterIdle_);
  connect(idleTimer_, &QTimer::timeout, worker_, [this] {
    if (!drawer_.release) return;
    drawer_.release();
    returnFreedMemoryToSystem();
  });
  worker_->moveToThread(thread_);
  thread_->start();
}

SignThumbnailRenderer::~SignThumbnailRenderer() {
  {
    std::lock_guard guard(launchLink_->mutex);
    launchLink_->renderer = nullptr;
  }
  // Without a worker nothing was ever drawn, so the drawing holds nothing to let go of there.
  if (thread_ == nullptr) return;
  stopping_->store(true);
  // Requests still queued are skipped; the drawing (and with it the GL context, device and
  // renderer) goes on the worker, where its context is current.
  QMetaObject::invokeMethod(
      worker_,
      [this] {
        idleTimer_->stop();
        drawer_ = {};
      },
      Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete worker_;
}

qint64 SignThumbnailRenderer::cacheBytes() const { return cache_.bytes(); }

qint64 SignThumbnailRenderer::cacheByteLimit() const { return cache_.byteLimit(); }

QImage SignThumbnailRenderer::cachedPicture(const QByteArray& key) { return cache_.find(key); }

void SignThumbnailRenderer::request(Request request) {
  if (drawing_.contains(request.key)) return;
  if (const QImage cached = cache_.find(request.key); !cached.isNull()) {
    emit pictureReady(request.key, cached);
    return;
  }
  drawing_.insert(request.key);
  gpu::SubmissionGate& gate = gpu::SubmissionGate::shared();
  if (gate.isApplicationActive()) {
    startOnWorker(std::move(request));
    return;
  }
  // The renderer would refuse to draw now: the request waits for the launch.
  const bool firstToWait = waitingForLaunch_.empty();
  waitingForLaunch_.push_back(std::move(request));
  if (!firstToWait) return;
  gate.whenLaunched([link = launchLink_] {
    std::lock_guard guard(link->mutex);
    if (SignThumbnailRenderer* renderer = link->renderer) {
      QMetaObject::invokeMethod(renderer, &SignThumbnailRenderer::drawWaitingRequests, Qt::QueuedConnection);
    }
  });
}

void SignThumbnailRenderer::drawWaitingRequests() {
  std::vector<Request> waiting;
  waiting.swap(waitingForLaunch_);
  for (Request& request : waiting) startOnWorker(std::move(request));
}

void SignThumbnailRenderer::startOnWorker(Request request) {
  // The worker starts with the first picture drawn: a process without windows never draws one,
  // and during the launch, when the first previews are asked for, a thread start would wait
  // while the GL driver loads on another thread (BoardWidget::SupportProbe).
  if (thread_ == nullptr) startWorker();
  QMetaObject::invokeMethod(
      worker_,
      [this, request = std::move(request), stopping = stopping_] {
        if (stopping->load() || !drawer_.draw) return;
        std::optional<QImage> picture = drawer_.draw(request.configuration, request.points, request.pixels);
        idleTimer_->start();
        // The renderer waits for this queue before it goes, so it is still there to post to.
        QMetaObject::invokeMethod(
            this,
            [this, key = request.key, keeps = request.keepsInCache, picture = std::move(picture)] {
              deliver(key, keeps, picture);
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

void SignThumbnailRenderer::deliver(const QByteArray& key, bool keepsInCache, const std::optional<QImage>& picture) {
  drawing_.remove(key);
  if (!picture || picture->isNull()) {
    emit pictureFailed(key);
    return;
  }
  if (keepsInCache) cache_.insert(key, *picture);
  emit pictureReady(key, *picture);
}

}  // namespace lumivane
