#pragma once

#include "audience/audience_comment_feed.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>

#include <deque>
#include <memory>

namespace lumivane::testing {

// A text mask of one colour: every pixel at `alpha` (white glyph coverage), no emoji.
inline std::shared_ptr<TextMask> solidMask(int width, int height, int alpha = 255) {
  auto mask = std::make_shared<TextMask>();
  mask->size = QSize(width, height);
  mask->bytesPerRow = 4 * width;
  mask->pixels = QByteArray(mask->bytesPerRow * height, static_cast<char>(alpha));
  return mask;
}

// A comment feed on a clock the test sets, with masks made up by the test (solid, 10 pixels
// high and `maskAspect` times as wide unless `render` says otherwise), random picks taken from
// a queue (0 once it is empty), and screening that rejects only "rejected".
class AudienceFeedTest : public TempDirTest {
 protected:
  AudienceCommentFeed& makeFeed(Defaults* defaults = nullptr, double laneHeightScale = 1) {
    AudienceCommentFeedEnvironment environment;
    environment.wallClockSeconds = [this] { return now_; };
    environment.isAllowed = [](const QString& text) { return text != QStringLiteral("rejected"); };
    environment.randomIndex = [this](std::size_t count) {
      randomCounts_.push_back(count);
      if (picks_.empty()) return std::size_t{0};
      const std::size_t pick = picks_.front();
      picks_.pop_front();
      return pick;
    };
    environment.renderMasks = render_ ? render_ : [aspect = maskAspect_](const QString& text) -> AudienceCommentMasks {
      if (text == QStringLiteral("unrenderable")) return {};
      auto mask = solidMask(static_cast<int>(aspect * 10), 10);
      return {mask, mask};
    };
    environment.renderPool = &pool_;
    feed_ = std::make_unique<AudienceCommentFeed>(defaults, laneHeightScale, environment);
    changes_ = std::make_unique<QSignalSpy>(feed_.get(), &AudienceCommentFeed::didChange);
    return *feed_;
  }

  // Lets the masks being rendered arrive, as the main thread's event loop would.
  void settle() {
    pool_.waitForDone();
    QCoreApplication::sendPostedEvents();
  }

  // Receives the texts and lets their masks arrive.
  void receiveAll(std::initializer_list<const char*> texts) {
    for (const char* text : texts) feed_->receive(QString::fromUtf8(text));
    settle();
  }

  // One tick of a surface, `seconds` after the previous one.
  void tickAfter(double seconds, const QUuid& surface, QSizeF size) {
    now_ += seconds;
    feed_->advance(surface, size);
  }

  int changeCount() const { return static_cast<int>(changes_->count()); }

  double now_ = 1'700'000'000;
  double maskAspect_ = 10;
  std::function<AudienceCommentMasks(const QString&)> render_;
  std::deque<std::size_t> picks_;
  std::vector<std::size_t> randomCounts_;
  QThreadPool pool_;
  std::unique_ptr<AudienceCommentFeed> feed_;
  std::unique_ptr<QSignalSpy> changes_;
  const QUuid surface_ = QUuid::createUuid();
};

}  // namespace lumivane::testing
