#pragma once

#include "platform/gpu/submission_gate.h"
#include "ui/thumbnails/sign_thumbnail_renderer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMutex>
#include <QSemaphore>

#include <atomic>
#include <functional>
#include <memory>

namespace lumivane::testing {

// Draws a flat picture whose colour stands for the message, on the worker, counting the
// pictures and the releases; while `held`, each picture waits until the test lets it go.
struct FakeDrawing {
  std::atomic_int draws{0};
  std::atomic_int releases{0};
  std::atomic_bool held{false};
  QSemaphore released;

  static QRgb colourOf(const QString& message) { return qRgb(0, 0, 0) | (qHash(message) & 0xffffff) | 0x010101; }

  SignThumbnailRenderer::DrawFunction function() {
    return [this](const BoardConfiguration& configuration, QSizeF, QSize pixels) -> std::optional<QImage> {
      if (held) released.acquire();
      ++draws;
      QImage image(pixels, QImage::Format_RGB32);
      image.fill(colourOf(configuration.message));
      return image;
    };
  }

  SignThumbnailRenderer::ReleaseFunction releaseFunction() {
    return [this] { ++releases; };
  }
};

// Runs the event loop until `done` answers true or five seconds pass.
inline bool processUntil(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

}  // namespace lumivane::testing
