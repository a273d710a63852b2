#include "remote/frames/board_png.h"

#include "model/board/banner_scroll.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "platform/allocator_tuning.h"
#include "remote/frames/board_png_configuration.h"
#include "render/still/offscreen_board_drawer.h"

#include <QBuffer>
#include <QImage>
#include <QMetaObject>
#include <QSize>
#include <QSizeF>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace lumivane {
namespace {

std::optional<QByteArray> encodedPNG(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // zlib's default level (Qt's quality -1): a picture is encoded at most once per board frame
  // however many pages ask for it (BoardPNGCache), so the smaller download for every page is
  // worth the encoder's time.
  constexpr int kDefaultCompressionQuality = -1;
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG", kDefaultCompressionQuality)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

BoardPNG::BoardPNG(std::chrono::milliseconds releaseAfterIdle, QObject* parent)
    : QObject(parent), releaseAfterIdle_(releaseAfterIdle) {}

void BoardPNG::startWorker() {
  drawer_ = std::make_unique<OffscreenBoardDrawer>();
  thread_ = new QThread(this);
  thread_->setObjectName(QStringLiteral("BoardPNG"));
  worker_ = new QObject;
  idleTimer_ = new QTimer(worker_);
  idleTimer_->setSingleShot(true);
  idleTimer_->setInterval(releaseAfterIdle_);
  connect(idleTimer_, &QTimer::timeout, worker_, [this] {
    drawer_->release();
    returnFreedMemoryToSystem();
  });
  worker_->moveToThread(thread_);
  thread_->start();
}

BoardPNG::~BoardPNG() {
  if (thread_ == nullptr) return;
  stopping_.store(true);
  // The drawer's GL objects go on the worker, where its context is current.
  QMetaObject::invokeMethod(
      worker_,
      [this] {
        idleTimer_->stop();
        drawer_.reset();
      },
      Qt::BlockingQueuedConnection);
  thread_->quit();
  thread_->wait();
  delete worker_;
  // Pictures the worker posted back and this thread has not delivered go with this object.
}

void BoardPNG::render(const SignModel& model, const SignLook& look, InstalledFonts& fonts, int width, int height,
                      Date now, Done done) {
  // Most sessions never serve a picture: the thread starts with the first.
  if (thread_ == nullptr) startWorker();
  if (!firstPictureDate_) firstPictureDate_ = now;
  // A scrolling message starts half-way in, so the first picture already shows it.
  const double entrySeconds =
      width / 2.0 / (kBannerScrollPointsPerSecond * std::max(model.scrollSpeedMultiplier(), 0.01));
  BoardConfiguration configuration = boardPNGConfiguration(model, look.materialStyle(), fonts, now,
                                                           entrySeconds + now.secondsSince(*firstPictureDate_));
  QMetaObject::invokeMethod(
      worker_,
      [this, configuration = std::move(configuration), size = QSize(width, height), done = std::move(done)]() mutable {
        if (stopping_.load()) return;
        std::optional<QByteArray> png;
        if (const auto picture = drawer_->draw(configuration, QSizeF(size), size)) png = encodedPNG(*picture);
        idleTimer_->start();
        // This object waits for the worker before it goes, so it is still there to post to.
        QMetaObject::invokeMethod(
            this, [done = std::move(done), png = std::move(png)]() mutable { done(std::move(png)); },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
}

}  // namespace lumivane
