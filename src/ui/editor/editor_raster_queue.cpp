#include "ui/editor/editor_raster_queue.h"

#include "text/cell_fitted_text_mask.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace lumivane {
namespace {

// The one thread every editor rasterises on, started on first use. It stops, finishing its
// jobs at once (their cancellation checks answer true), when the application object goes away,
// since results can no longer reach the main thread, and at the latest at process exit.
class RasterThread {
 public:
  static RasterThread& shared() {
    static RasterThread thread;
    return thread;
  }

  ~RasterThread() { stop(); }

  void submit(std::function<void()> job) {
    bool started = false;
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
      if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
        started = true;
      }
    }
    wake_.notify_one();
    if (started) qAddPostRoutine([] { RasterThread::shared().stop(); });
  }

  bool isStopping() const { return stopping_.load(std::memory_order_acquire); }

  void stop() {
    std::thread running;
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable()) return;
      stopping_ = true;
      running = std::move(thread_);
    }
    wake_.notify_one();
    running.join();
  }

 private:
  RasterThread() = default;

  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
      if (jobs_.empty()) return;
      std::function<void()> job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      job = nullptr;
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::thread thread_;
  std::atomic<bool> stopping_ = false;
};

}  // namespace

// All the raster thread shares with the main thread. The queue and every drain it scheduled
// co-own it, so it outlives whichever ends last.
struct EditorRasterQueue::SharedState {
  SharedState(EditorRasterQueue* queue, EditorRasteriser rasterise) : owner(queue), rasteriser(std::move(rasterise)) {}

  const QPointer<EditorRasterQueue> owner;  // read on the main thread only; copied anywhere
  const EditorRasteriser rasteriser;

  std::mutex mutex;
  std::optional<RasterRequest> pending;  // the newest request no drain has taken yet
  bool inFlight = false;                 // a drain is scheduled or running
  bool ownerGone = false;                // the queue was destroyed: nobody wants results

  bool isNewerWaiting() {
    std::lock_guard lock(mutex);
    return pending.has_value() || ownerGone;
  }
};

std::shared_ptr<const TextMask> rasterizeEditorText(const RasterRequest& request,
                                                    const CancellationCheck& isCancelled) {
  const RasterParameters& p = request.parameters;
  std::optional<TextMask> mask;
  if (request.isVertical()) {
    mask = TextMask::rasterizeVertical(request.text, true, p.font, std::nullopt, p.size, p.scale, 1, std::nullopt,
                                       false, false, isCancelled);
  } else if (p.cellSize.isEmpty()) {
    mask = TextMask::rasterizeFitted(request.text, true, p.font, false, isCancelled, p.size, p.scale, 1);
  } else {
    mask = rasterizeFittedToCells(request.text, true, p.font, false, isCancelled, p.size, p.scale, 1,
                                  TextCellGrid{p.cellSize});
  }
  if (!mask) return nullptr;
  mask->generation = request.generation;
  return std::make_shared<const TextMask>(std::move(*mask));
}

EditorRasterQueue::EditorRasterQueue(ResultHandler onResult, EditorRasteriser rasteriser, QObject* parent)
    : QObject(parent),
      onResult_(std::move(onResult)),
      shared_(std::make_shared<SharedState>(this, std::move(rasteriser))) {}

EditorRasterQueue::~EditorRasterQueue() {
  std::lock_guard lock(shared_->mutex);
  shared_->ownerGone = true;
  shared_->pending.reset();
}

bool EditorRasterQueue::request(const QString& text, const RasterParameters& parameters) {
  if (parameters_ && *parameters_ == parameters && text == text_) return false;
  parameters_ = parameters;
  text_ = text;
  ++generation_;
  RasterRequest request{generation_, text, parameters};

  if (text.isEmpty()) {
    {
      std::lock_guard lock(shared_->mutex);
      shared_->pending.reset();
    }
    // A rasterisation still running for an older text finishes; its generation is stale by now.
    if (onResult_) onResult_(request, nullptr);
    return true;
  }

  bool startsDrain = false;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->pending = std::move(request);
    startsDrain = !shared_->inFlight;
    shared_->inFlight = true;
  }
  if (startsDrain) RasterThread::shared().submit([shared = shared_] { drain(shared); });
  return true;
}

void EditorRasterQueue::drain(const std::shared_ptr<SharedState>& shared) {
  RasterThread& thread = RasterThread::shared();
  const CancellationCheck isCancelled = [&] { return thread.isStopping() || shared->isNewerWaiting(); };
  for (;;) {
    RasterRequest request;
    {
      // The loop ends only under the lock with nothing waiting, so a request made meanwhile is
      // either taken here or finds no drain in flight and schedules one.
      std::lock_guard lock(shared->mutex);
      if (!shared->pending || shared->ownerGone || thread.isStopping()) {
        shared->pending.reset();
        shared->inFlight = false;
        return;
      }
      request = std::move(*shared->pending);
      shared->pending.reset();
    }

    std::shared_ptr<const TextMask> mask = shared->rasteriser(request, isCancelled);
    if (mask && mask->generation != request.generation) {
      mask = std::make_shared<const TextMask>(mask->withGeneration(request.generation));
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) continue;
    QMetaObject::invokeMethod(
        application,
        [owner = shared->owner, request = std::move(request), mask = std::move(mask)]() mutable {
          if (owner) owner->deliver(request, std::move(mask));
        },
        Qt::QueuedConnection);
  }
}

void EditorRasterQueue::deliver(const RasterRequest& request, std::shared_ptr<const TextMask> mask) {
  if (request.generation != generation_ || ending_) return;
  if (onResult_) onResult_(request, std::move(mask));
}

}  // namespace lumivane
