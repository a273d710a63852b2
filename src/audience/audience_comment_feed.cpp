#include "audience/audience_comment_feed.h"

#include "audience/audience_comment_geometry.h"
#include "audience/audience_comment_screening.h"
#include "audience/audience_comment_text.h"
#include "audience/uniform_random_index.h"
#include "platform/date.h"
#include "platform/defaults.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumivane {
namespace {

AudienceCommentFeedEnvironment completed(AudienceCommentFeedEnvironment environment) {
  if (!environment.wallClockSeconds) environment.wallClockSeconds = [] { return Date::now().unixSeconds(); };
  if (!environment.isAllowed) environment.isAllowed = [](const QString& text) { return isCommentAllowed(text); };
  if (!environment.randomIndex) environment.randomIndex = uniformRandomIndex;
  if (!environment.renderMasks) environment.renderMasks = renderAudienceCommentMasks;
  if (environment.renderPool == nullptr) environment.renderPool = QThreadPool::globalInstance();
  return environment;
}

double maskAspect(const TextMask& mask) {
  return static_cast<double>(mask.size.width()) / static_cast<double>(mask.size.height());
}

// Removes `comment` (by identity); whether it was there.
bool removeComment(std::vector<AudienceCommentFeed::Comment>& list, const AudienceActiveComment* comment) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == comment; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

AudienceCommentFeed::AudienceCommentFeed(Defaults* defaults, double laneHeightScale,
                                         AudienceCommentFeedEnvironment environment, QObject* parent)
    : ObservableObject(parent),
      defaults_(defaults),
      laneHeightScale_(std::isfinite(laneHeightScale) ? laneHeightScale : 1),
      environment_(completed(std::move(environment))) {
  if (defaults_ == nullptr) return;
  const QString enabledKey = QString::fromLatin1(kCommentsEnabledKey);
  defaults_->registerDefaults({{enabledKey, true}});
  commentsEnabled_ = defaults_->boolean(enabledKey).value_or(true);
  const QString storedMode = defaults_->string(QString::fromLatin1(kModeKey)).value_or(QString());
  mode_ = fromRawValue<AudienceCommentMode>(storedMode.toStdString()).value_or(AudienceCommentMode::overlay);
}

void AudienceCommentFeed::setCommentsEnabled(bool enabled) {
  emit willChange();
  commentsEnabled_ = enabled;
  emit didChange();
  if (defaults_ != nullptr) defaults_->set(QString::fromLatin1(kCommentsEnabledKey), enabled);
  if (!enabled) clear();
}

void AudienceCommentFeed::setMode(AudienceCommentMode mode) {
  const AudienceCommentMode previous = mode_;
  emit willChange();
  mode_ = mode;
  emit didChange();
  if (defaults_ != nullptr) {
    defaults_->set(QString::fromLatin1(kModeKey), QString::fromLatin1(rawValue(mode).data()));
  }
  if (mode != previous) clear();
}

void AudienceCommentFeed::clear() {
  active_.clear();
  pending_.clear();
  lastAdvanceAt_.reset();
  sendChange();
}

void AudienceCommentFeed::sendChange() {
  emit willChange();
  emit didChange();
}

bool AudienceCommentFeed::isVisibleOnSurface(const AudienceActiveComment& comment, QSizeF surfaceSize) const {
  if (!(surfaceSize.width() > 0)) return false;
  return comment.traveled < runEnd(comment, surfaceSize.height() / surfaceSize.width());
}

void AudienceCommentFeed::receive(const QString& text) {
  if (!commentsEnabled_) return;
  const QString sanitized = sanitizeCommentText(text);
  if (sanitized.isEmpty()) return;
  if (!environment_.isAllowed(sanitized)) return;
  const bool wasEmpty = active_.empty() && pending_.empty();

  auto comment = std::make_shared<AudienceActiveComment>();
  comment->id = QUuid::createUuid();
  comment->tint = kAudienceCommentTints[static_cast<std::size_t>(nextTintIndex_ % kAudienceCommentTints.size())];
  ++nextTintIndex_;
  comment->slot = chooseSlot();
  comment->text = sanitized;

  // The newest comments win: the oldest make room.
  std::vector<Comment>& list = mode_ == AudienceCommentMode::banner ? pending_ : active_;
  const std::size_t limit = mode_ == AudienceCommentMode::banner ? kMaxPending : kMaxActive;
  list.push_back(comment);
  if (list.size() > limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - limit));

  if (wasEmpty) sendChange();
  renderMasks(comment);
}

int AudienceCommentFeed::chooseSlot() {
  const int slotCount = audienceCommentSlotCount(mode_);
  if (slotCount <= 0) return 0;
  std::vector<int> counts(static_cast<std::size_t>(slotCount), 0);
  for (const Comment& comment : active_) {
    if (comment->slot >= 0 && comment->slot < slotCount) ++counts[static_cast<std::size_t>(comment->slot)];
  }
  const int fewest = *std::min_element(counts.begin(), counts.end());
  std::vector<int> candidates;
  for (int slot = 0; slot < slotCount; ++slot) {
    if (counts[static_cast<std::size_t>(slot)] == fewest) candidates.push_back(slot);
  }
  const std::size_t pick = environment_.randomIndex(candidates.size());
  return candidates[std::min(pick, candidates.size() - 1)];
}

void AudienceCommentFeed::renderMasks(const Comment& comment) {
  QPointer<AudienceCommentFeed> feed(this);
  std::weak_ptr<AudienceActiveComment> weakComment = comment;
  environment_.renderPool->start([feed, weakComment, text = comment->text, render = environment_.renderMasks] {
    AudienceCommentMasks masks = render(text);
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) return;
    // Only the main thread touches the feed and its comments; it may be gone by then.
    QMetaObject::invokeMethod(
        application,
        [feed, weakComment, masks = std::move(masks)]() mutable {
          const Comment rendered = weakComment.lock();
          if (!feed || !rendered) return;
          feed->storeMasks(rendered, std::move(masks));
        },
        Qt::QueuedConnection);
  });
}

void AudienceCommentFeed::storeMasks(const Comment& comment, AudienceCommentMasks masks) {
  if (masks.overlay && masks.sign) {
    comment->aspect = std::max(maskAspect(*masks.overlay), maskAspect(*masks.sign));
    comment->overlayMask = std::move(masks.overlay);
    comment->signMask = std::move(masks.sign);
    return;
  }
  const bool wasEmpty = active_.empty() && pending_.empty();
  removeComment(active_, comment.get());
  removeComment(pending_, comment.get());
  if (!wasEmpty && active_.empty() && pending_.empty()) sendChange();
}

double AudienceCommentFeed::tallestRatio() const {
  double ratio = 0;
  for (const auto& [id, size] : surfaceSizes_) {
    if (size.width() > 0) ratio = std::max(ratio, size.height() / size.width());
  }
  return ratio;
}

double AudienceCommentFeed::runEnd(const AudienceActiveComment& comment, double ratio) const {
  const double length = audienceCommentLength(mode_, comment.slot, comment.aspect, ratio, laneHeightScale_);
  return audienceCommentRunEnd(mode_, length);
}

bool AudienceCommentFeed::isFinished(const AudienceActiveComment& comment, double ratio) const {
  return comment.traveled >= runEnd(comment, ratio);
}

bool AudienceCommentFeed::allowsNextBanner(const AudienceActiveComment& comment, double ratio) const {
  const double length = audienceCommentLength(mode_, comment.slot, comment.aspect, ratio, laneHeightScale_);
  return comment.traveled >= std::max(kBannerHoldEnd, audienceBannerRunEnd(length) - kBannerEntryEnd);
}

void AudienceCommentFeed::advance(const QUuid& surfaceID, QSizeF size) {
  // A size that is not finite would make every run end unreadable.
  if (!(size.width() > 0) || !std::isfinite(size.width()) || !std::isfinite(size.height()) || size.height() < 0) {
    return;
  }
  surfaceSizes_[surfaceID] = size;

  const double now = environment_.wallClockSeconds();
  const double previous = lastAdvanceAt_.value_or(now);
  if (std::isfinite(now)) lastAdvanceAt_ = now;
  const double elapsed = now - previous;
  const double step = elapsed >= 0 ? std::min(elapsed, kMaxTickSeconds) * kProgressPerSecond : 0;
  for (const Comment& comment : active_) comment->traveled += step;

  const double ratio = tallestRatio();
  const std::size_t countBefore = active_.size();
  std::erase_if(active_, [&](const Comment& comment) { return isFinished(*comment, ratio); });

  if (mode_ == AudienceCommentMode::banner && !pending_.empty() &&
      std::all_of(active_.begin(), active_.end(),
                  [&](const Comment& comment) { return allowsNextBanner(*comment, ratio); })) {
    const std::size_t pick = std::min(environment_.randomIndex(pending_.size()), pending_.size() - 1);
    active_.push_back(pending_[pick]);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(pick));
    sendChange();
    return;
  }
  if (active_.size() != countBefore) sendChange();
}

void AudienceCommentFeed::removeSurface(const QUuid& surfaceID) { surfaceSizes_.erase(surfaceID); }

}  // namespace lumivane
