#pragma once

#include "platform/date.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QThread;
class QTimer;

namespace lumivane {

class InstalledFonts;
class OffscreenBoardDrawer;
class SignModel;
class SignLook;

// The picture of the board that the remote page shows ("/frame.png"): the sign drawn offscreen
// by the board renderer and encoded as an 8-bit sRGB PNG.
//
// What to draw is read from the models on the caller's thread; the drawing and the encoding
// happen on a worker thread of its own, started by the first picture, so a picture (and the
// first one's GL context and shader compiles, which take a good part of a second with software
// GL) never holds up the board's frames on the main thread. The worker's headless context and
// renderer are made by the first picture and kept while pictures are asked for; once none has
// been asked for in `releaseAfterIdle` they go, with the driver's threads and memory, until the
// next picture. Owned and called on one thread (the main thread).
class BoardPNG : public QObject {
  Q_OBJECT
 public:
  // Longer than the remote page's one-second refresh, so a page that is open keeps it warm.
  static constexpr std::chrono::milliseconds kReleaseAfterIdle{3000};

  // The PNG, or nothing when no GL device can be made, the renderer draws nothing (before the
  // application has launched, a size that is not positive) or encoding fails.
  using Done = std::function<void(std::optional<QByteArray> png)>;

  explicit BoardPNG(std::chrono::milliseconds releaseAfterIdle = kReleaseAfterIdle, QObject* parent = nullptr);
  ~BoardPNG() override;  // drops pictures not yet delivered and joins the worker
  BoardPNG(const BoardPNG&) = delete;
  BoardPNG& operator=(const BoardPNG&) = delete;

  // Draws the board of `model` in the look's material at `now` (boardPNGConfiguration), `width`
  // × `height` pixels, and calls `done` on this object's thread with the picture. A scrolling
  // message has scrolled for the time since this object's first picture, so successive
  // pictures show it moving. Pictures are drawn one after another, in the order asked for.
  void render(const SignModel& model, const SignLook& look, InstalledFonts& fonts, int width, int height, Date now,
              Done done);

 private:
  void startWorker();

  std::chrono::milliseconds releaseAfterIdle_;
  QThread* thread_ = nullptr;  // none until the first picture
  QObject* worker_ = nullptr;  // lives on thread_
  // Read by the worker, which this object joins before it goes: true once it is going, so
  // queued pictures are skipped.
  std::atomic_bool stopping_ = false;
  std::unique_ptr<OffscreenBoardDrawer> drawer_;  // used and destroyed on the worker only
  QTimer* idleTimer_ = nullptr;                   // a child of worker_: started and stopped there only
  std::optional<Date> firstPictureDate_;
};

}  // namespace lumivane
