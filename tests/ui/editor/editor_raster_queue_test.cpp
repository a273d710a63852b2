/*
 * Checks how changing editor text becomes masks on the shared raster thread: which requests are
 * drawn, replaced, cancelled or dropped, and what the real rasteriser draws. The tests of timing
 * start a request, wait until its rasterisation is held at a gate, then change something and open
 * the gate. They drain the raster thread before counting results, so that a stray late one would
 * be seen. The gate has to open before the drain, because a held rasterisation blocks whatever is
 * queued behind it.
 */
#include "ui/editor/editor_raster_queue.h"

#include "text/cell_fitted_text_mask.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <condition_variable>
#include <mutex>

namespace lumivane {
namespace {

// Polls every 5 ms and gives up after about 20 seconds, so a result that never comes fails the
// test rather than hanging it.
bool waitUntil(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > 20000) return false;
    // qWait processes events while it waits; a plain sleep would keep queued results from reaching
    // the test's thread.
    QTest::qWait(5);
  }
  return true;
}

// A rasteriser the test holds at its start until released. The mask it makes is as wide as the
// text is long, so a result tells which text it drew.
class GatedRasteriser {
 public:
  EditorRasteriser function() {
    // The lambda holds its own reference to the state, so a rasterisation that outlasts this
    // object still has a valid mutex and gate.
    return [state = state_](const RasterRequest& request, const CancellationCheck& isCancelled) {
      std::unique_lock lock(state->mutex);
      // The start is recorded before the wait, which lets awaitStarts() see a rasterisation that
      // is held.
      state->started.push_back(request.text);
      state->changed.notify_all();
      state->changed.wait(lock, [&] { return state->open; });
      // Cancellation is asked for only after the gate opens, so it reflects what the test did
      // meanwhile, and without the lock, so the queue's callback never runs under this mutex.
      lock.unlock();
      const bool cancelled = isCancelled();
      lock.lock();
      state->cancelled.push_back(cancelled);
      if (cancelled) return std::shared_ptr<const TextMask>();
      auto mask = std::make_shared<TextMask>();
      mask->size = QSize(static_cast<int>(request.text.size()), 1);
      return std::shared_ptr<const TextMask>(std::move(mask));
    };
  }

  // The gate never closes again: later rasterisations pass straight through.
  void open() {
    std::lock_guard lock(state_->mutex);
    state_->open = true;
    state_->changed.notify_all();
  }
  bool awaitStarts(std::size_t count) {
    return waitUntil([&] {
      std::lock_guard lock(state_->mutex);
      return state_->started.size() >= count;
    });
  }
  std::vector<QString> started() {
    std::lock_guard lock(state_->mutex);
    return state_->started;
  }
  // One entry per rasterisation that got past the gate, in the order they finished; a held one is
  // not listed yet.
  std::vector<bool> cancelled() {
    std::lock_guard lock(state_->mutex);
    return state_->cancelled;
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    std::vector<QString> started;
    std::vector<bool> cancelled;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

struct Result {
  RasterRequest request;
  std::shared_ptr<const TextMask> mask;
};

// The defaults are a 400 × 100 field at scale 1, without tate and with no cell size, so a test
// names only what it varies.
RasterParameters parameters(QSizeF size = QSizeF(400, 100), bool tate = false) {
  return {size, 1, tate, FontSelection::systemHeavy(), QSizeF()};
}

// Every editor shares the one raster thread and results return in order, so once a later
// queue's result is in, everything the thread did before has been delivered or dropped.
void drainRasterThread() {
  bool done = false;
  // The probe draws nothing, and its handler counts even a null mask as the result's arrival.
  EditorRasterQueue probe([&](const RasterRequest&, std::shared_ptr<const TextMask>) { done = true; },
                          [](const RasterRequest&, const CancellationCheck&) { return nullptr; });
  probe.request(QStringLiteral("probe"), parameters());
  // A failed assertion here returns from this helper only; the calling test carries on.
  ASSERT_TRUE(waitUntil([&] { return done; }));
}

class EditorRasterQueueTest : public testing::Test {
 protected:
  // A test that stops at a failed assertion may leave the gate closed, which would block the
  // shared raster thread for later tests.
  void TearDown() override { gate_.open(); }

  EditorRasterQueue::ResultHandler collect() {
    return [this](const RasterRequest& request, std::shared_ptr<const TextMask> mask) {
      // results_ has no lock, so this handler must run on the test's own thread.
      results_.push_back({request, std::move(mask)});
    };
  }

  GatedRasteriser gate_;
  std::vector<Result> results_;
};

TEST_F(EditorRasterQueueTest, QuickRequestsCollapseIntoOneMaskOfTheWholeText) {
  EditorRasterQueue queue(collect(), gate_.function());
  ASSERT_TRUE(queue.request(QStringLiteral("h"), parameters()));
  // Without this wait "h" could be replaced before it started, and the list of starts would lack
  // it.
  ASSERT_TRUE(gate_.awaitStarts(1));
  for (const char* text : {"he", "hel", "hell", "hello"}) queue.request(QString::fromLatin1(text), parameters());
  gate_.open();

  ASSERT_TRUE(waitUntil([&] { return !results_.empty(); }));
  drainRasterThread();
  ASSERT_EQ(results_.size(), 1u);
  EXPECT_EQ(results_[0].request.text, QStringLiteral("hello"));
  EXPECT_EQ(results_[0].request.generation, queue.generation());
  ASSERT_TRUE(results_[0].mask);
  EXPECT_EQ(results_[0].mask->size.width(), 5);
  // The gated rasteriser never sets a generation, so the queue must have stamped the mask.
  EXPECT_EQ(results_[0].mask->generation, queue.generation());
  // The first rasterisation saw the newer request waiting and gave up; the waiting ones were
  // replaced without being rasterised.
  EXPECT_EQ(gate_.started(), (std::vector<QString>{QStringLiteral("h"), QStringLiteral("hello")}));
  EXPECT_EQ(gate_.cancelled(), (std::vector<bool>{true, false}));
}

TEST_F(EditorRasterQueueTest, UnchangedInputsRequestNothingAndAnyChangeRasterisesAgain) {
  gate_.open();
  EditorRasterQueue queue(collect(), gate_.function());
  const QString text = QStringLiteral("sign");
  ASSERT_TRUE(queue.request(text, parameters()));
  ASSERT_TRUE(waitUntil([&] { return results_.size() == 1; }));

  EXPECT_FALSE(queue.request(text, parameters()));
  EXPECT_EQ(queue.generation(), 1);

  RasterParameters scaled = parameters();
  scaled.scale = 1.5;
  RasterParameters otherFont = parameters();
  otherFont.font = FontSelection::sidebarPreview();
  RasterParameters onCells = parameters();
  onCells.cellSize = QSizeF(10, 10);
  // Each variant differs from the request before it. Waiting for each result keeps them from
  // collapsing into one, so there are 1 + 5 = 6 starts and the generation ends at 6.
  for (const RasterParameters& changed :
       {parameters(QSizeF(400, 101)), parameters(QSizeF(400, 100), true), scaled, otherFont, onCells}) {
    const std::size_t before = results_.size();
    EXPECT_TRUE(queue.request(text, changed));
    ASSERT_TRUE(waitUntil([&] { return results_.size() == before + 1; }));
    EXPECT_EQ(results_.back().request.parameters, changed);
  }
  drainRasterThread();
  EXPECT_EQ(gate_.started().size(), 6u);
  EXPECT_EQ(queue.generation(), 6);
}

TEST_F(EditorRasterQueueTest, EmptiedTextClearsTheMaskAtOnceAndDropsTheResultInFlight) {
  EditorRasterQueue queue(collect(), gate_.function());
  queue.request(QStringLiteral("a"), parameters());
  ASSERT_TRUE(gate_.awaitStarts(1));
  // The handler is called inside request() with a null mask and generation 2, while "a",
  // generation 1, is still held.
  queue.request(QString(), parameters());
  ASSERT_EQ(results_.size(), 1u);  // before any event is processed
  EXPECT_FALSE(results_[0].mask);
  EXPECT_EQ(results_[0].request.generation, 2);

  gate_.open();
  drainRasterThread();
  EXPECT_EQ(results_.size(), 1u);
  // Nothing was waiting, so the running rasterisation was not told to stop: its result is
  // dropped by its generation.
  EXPECT_EQ(gate_.cancelled(), (std::vector<bool>{false}));
}

TEST_F(EditorRasterQueueTest, ResultsAfterTheEditEndsAreIgnored) {
  EditorRasterQueue queue(collect(), gate_.function());
  queue.request(QStringLiteral("done"), parameters());
  ASSERT_TRUE(gate_.awaitStarts(1));
  // The edit ends while the gate is closed, so the mask is certain to finish afterwards.
  queue.setEnding(true);
  gate_.open();
  drainRasterThread();
  EXPECT_TRUE(results_.empty());
}

TEST_F(EditorRasterQueueTest, ADestroyedQueueStopsItsRasterisationAndGetsNoResult) {
  auto queue = std::make_unique<EditorRasterQueue>(collect(), gate_.function());
  queue->request(QStringLiteral("gone"), parameters());
  ASSERT_TRUE(gate_.awaitStarts(1));
  // The gate is still closed here, so the destructor must not wait for the running rasterisation,
  // or the test would hang.
  queue.reset();
  gate_.open();
  drainRasterThread();
  EXPECT_TRUE(results_.empty());
  EXPECT_EQ(gate_.cancelled(), (std::vector<bool>{true}));
}

TEST(EditorRasterRequest, VerticalOnlyWithTateInAFieldNoWiderThanTall) {
  struct Case {
    QSizeF size;
    bool tate;
    bool vertical;
  };
  // The square field is the boundary: 400 × 400 is still vertical, and one point more of width
  // makes it horizontal.
  const Case cases[] = {
      {{400, 400}, true, true},
      {{401, 400}, true, false},
      {{300, 400}, true, true},
      {{300, 400}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ((RasterRequest{1, QStringLiteral("x"), parameters(c.size, c.tate)}.isVertical()), c.vertical)
        << c.size.width() << " × " << c.size.height() << " tate " << c.tate;
  }
}

TEST(EditorRasterQueue, RasterisesTheTextVerticallyOrFittedToTheField) {
  // Declared before the queue so that it is destroyed after it, as the handler writes into it.
  std::vector<Result> results;
  // With no rasteriser passed in, the queue uses its own.
  EditorRasterQueue queue([&](const RasterRequest& request, std::shared_ptr<const TextMask> mask) {
    results.push_back({request, mask});
  });
  const QString text = QStringLiteral("LED");
  queue.request(text, parameters(QSizeF(400, 400), true));
  ASSERT_TRUE(waitUntil([&] { return results.size() == 1; }));
  queue.request(text, parameters(QSizeF(401, 400), true));
  ASSERT_TRUE(waitUntil([&] { return results.size() == 2; }));

  ASSERT_TRUE(results[0].mask);
  ASSERT_TRUE(results[1].mask);
  EXPECT_TRUE(results[0].mask->verticalRows.has_value());
  EXPECT_FALSE(results[1].mask->verticalRows.has_value());
  EXPECT_EQ(results[1].mask->generation, 2);
  EXPECT_EQ(results[1].mask->paintClusters.size(), 3u);
  EXPECT_LE(results[1].mask->size.width(), 401);
}

// The text being typed looks as it will once shown: small text on the board's cells is fitted to
// them, and a long still message stays legible (and clipped) rather than shrinking to a row of
// scattered cells.
TEST(RasterizeEditorTextTest, TextOnTheBoardsCellsIsTheMaskTheBoardShows) {
  const QString longMessage = QStringLiteral("A message far too long to fit a small board at any legible size");
  const QSizeF field(400, 100);
  const QSizeF cell(10, 10);
  RasterRequest request{1, longMessage, parameters(field)};
  request.parameters.cellSize = cell;
  const auto typed = rasterizeEditorText(request, {});
  auto shown = rasterizeFittedToCells(longMessage, true, FontSelection::systemHeavy(), false, {}, field, 1, 1,
                                      TextCellGrid{cell});
  ASSERT_TRUE(typed && shown);
  // The board's mask was made without a request, so it takes the request's generation before the
  // two are compared as a whole.
  shown->generation = request.generation;
  EXPECT_EQ(*typed, *shown);

  // Without cells the same text shrinks to fit the field's width.
  request.parameters.cellSize = QSizeF();
  const auto unfitted = rasterizeEditorText(request, {});
  ASSERT_TRUE(unfitted);
  EXPECT_LT(unfitted->size.height(), typed->size.height());
}

}  // namespace
}  // namespace lumivane
