/*
 * Holds the sign's state and sends property changes through change(), which puts one assignment
 * between two signals and then stores the whole live state unless told not to. Operations that
 * count as edits also run inside edit(), which groups one or more change() calls into a single
 * before-and-after comparison and report. Timer operations, direct assignments, live typing and
 * restore() skip that report. The constructor loads the stored record while storing is still
 * switched off, so reading cannot overwrite what is being read. The queries at the end derive
 * frames and overlay text from the current state without altering it.
 */
#include "model/sign/sign_model.h"

#include "model/catalogs/font_catalog.h"
#include "model/sign/font_id.h"
#include "platform/defaults.h"
#include "platform/json_parse.h"
#include "platform/log.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// The value kept in lo...hi; no value for NaN, which has no place in the range.
std::optional<double> keptIn(double value, double lo, double hi) {
  // NaN needs its own test because every comparison with it is false, so std::max and std::min
  // would hand it through. Infinities do have a place: they end up at the nearer bound.
  if (std::isnan(value)) return std::nullopt;
  return std::min(std::max(value, lo), hi);
}

bool isFinite(Date date) { return std::isfinite(date.secondsSinceReferenceDate); }

// Whether `bytes` hold a stage effect that reading them as `state` left out (one from a newer
// build, or beyond this build's rules).
bool leavesOutItsStageEffect(const QByteArray& bytes, const LiveState& state) {
  // An effect that was decoded cannot have been left out, so the record is parsed a second time
  // only when the state has none.
  if (state.banner.stageEffect) return false;
  const Json json = parseJson(bytes);
  const auto banner = json.is_object() ? json.find("banner") : json.end();
  if (banner == json.end() || !banner->is_object()) return false;
  const auto effect = banner->find("stageEffect");
  // An explicit null means the sign had no effect, so nothing was lost.
  return effect != banner->end() && !effect->is_null();
}

}  // namespace

// The order matters: the default font goes in first so that a restored record can replace it, and
// storing is switched on last.
SignModel::SignModel(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  cameraModeEnabled_ = defaults_.boolean(QString::fromLatin1(kCameraModeKey)).value_or(false);
  const QString storedFont =
      defaults_.string(QString::fromLatin1(kDefaultFontKey)).value_or(QStringLiteral("system-heavy"));
  edit(EditField::font, [&] { change(state_.banner.fontId, resolveStoredFontId(storedFont, FontCatalog::shared())); });
  restoreStoredLiveState();
  // Set any earlier, the first change() in restore() would write a half-restored state over the
  // record, before its original bytes could be copied aside.
  persistsLiveState_ = true;
}

void SignModel::restoreStoredLiveState() {
  const QString key = QString::fromLatin1(LiveState::kDefaultsKey);
  const auto bytes = defaults_.bytes(key);
  // Missing bytes and bytes that fail to decode both skip the restore and go on to the aside copy
  // below. A decoded record is restored first and copied aside only if its stage effect was left
  // out.
  if (auto stored = bytes ? LiveState::decode(*bytes) : std::nullopt) {
    restore(*stored);
    if (!leavesOutItsStageEffect(*bytes, *stored)) return;
  }
  // The first change after launch replaces the record (with the first-launch sign when none of
  // it could be read, or without the stage effect this build could not read); a copy beside the
  // settings file keeps the user's whole sign for a later build (or a person) to recover.
  // Anything stored there that is not a data value counts as unreadable too.
  defaults_.keepStoredValueAside(key, QString::fromLatin1(kLiveStateAsideName));
}

// There is no test for equality, so writing the same value again still signals and stores.
// Observers of didChange run before the record is written. An operation that makes three changes
// signals and stores three times, so observers and the record pass through the states in between.
template <class T, class V>
void SignModel::change(T& field, V&& value, bool persist) {
  emit willChange();
  field = std::forward<V>(value);
  emit didChange();
  if (persist) persistLiveState();
}

// The snapshot is a copy taken before the mutation, since state_ is modified in place. It covers
// only the banner, so a changed draft alone gives no report. Setting the mirror flag to the value
// it already has signals and stores, but the snapshots match and nothing is reported.
template <class Mutate>
void SignModel::edit(EditField field, Mutate&& mutate) {
  const BannerSnapshot previous = snapshot();
  mutate();
  if (suppressEditReports) return;
  if (!(snapshot() == previous) && onContentEdit) onContentEdit(previous, field);
}

void SignModel::persistLiveState() {
  if (!persistsLiveState_) return;
  // When the state cannot be encoded, the record stored earlier stays in place.
  if (auto bytes = state_.encoded()) defaults_.set(QString::fromLatin1(LiveState::kDefaultsKey), *bytes);
}

// --- Direct assignment ----------------------------------------------------------------------

void SignModel::assignMessage(const QString& value) { change(state_.banner.message, value); }
void SignModel::assignDraft(const QString& value) { change(state_.draft, value); }
void SignModel::assignIsPlaying(bool value) { change(state_.banner.isPlaying, value); }
void SignModel::assignTextPaint(const std::optional<TextPaint>& value) { change(state_.banner.textPaint, value); }
void SignModel::assignColorMode(const ColorMode& value) { change(state_.banner.colorMode, value); }
void SignModel::assignPlaybackMode(PlaybackMode value) { change(state_.banner.playbackMode, value); }
void SignModel::assignScrollAxis(ScrollAxis value) { change(state_.banner.scrollAxis, value); }
void SignModel::assignIsMirrored(bool value) { change(state_.banner.isMirrored, value); }
// The false keeps this flag from triggering a pointless write of the live state, which does not
// contain it.
void SignModel::assignIsCameraModeEnabled(bool value) { change(cameraModeEnabled_, value, false); }
void SignModel::assignScrollSpeedMultiplier(double value) {
  // Infinity is dropped here as well, whereas the clamping setters turn it into a bound.
  if (std::isfinite(value)) change(state_.banner.scrollSpeedMultiplier, value);
}
void SignModel::assignTextScale(double value) {
  if (std::isfinite(value)) change(state_.banner.textScale, value);
}
void SignModel::assignLEDPitch(double value) {
  if (std::isfinite(value)) change(state_.banner.ledPitch, value);
}
void SignModel::assignFontId(const QString& value) { change(state_.banner.fontId, value); }
void SignModel::assignOverlayKind(DynamicOverlayKind value) { change(state_.banner.overlayKind, value); }
void SignModel::assignOverlayNumber(std::int64_t value) { change(state_.banner.overlayNumber, value); }
void SignModel::assignOverlayShowsSeconds(bool value) { change(state_.banner.overlayShowsSeconds, value); }
// Only the members that are not finite are replaced, so one bad number does not discard the rest
// of the timer.
void SignModel::assignTimer(const SignTimer& value) { change(state_.banner.timer, value.withFiniteValues()); }
void SignModel::assignTextEffect(TextEffect value) { change(state_.banner.textEffect, value); }

// --- Message ----------------------------------------------------------------------------------

bool SignModel::hasDisplayableContent(const QString& text, DynamicOverlayKind kind) {
  // An overlay is content by itself, so a blank text can still be shown with one.
  return kind != DynamicOverlayKind::none || !normalizeMessage(text).isEmpty();
}

// A blank text is accepted too, because submit() gives it a meaning: it shows the overlay alone
// or, without an overlay, turns the board off.
bool SignModel::canSubmit(const QString& text) const {
  const QString normalized = normalizeMessage(text);
  return normalized.isEmpty() || hasDisplayableContent(normalized, overlayKind());
}

void SignModel::submit(const QString& text) {
  const QString normalized = normalizeMessage(text);
  if (hasDisplayableContent(normalized, overlayKind())) {
    send(normalized);
    return;
  }
  // Signing off leaves the last message in the state; only the editor's draft is cleared.
  signOff();
  change(state_.draft, QString());
}

bool SignModel::send(const QString& text) {
  const QString normalized = normalizeMessage(text);
  if (!hasDisplayableContent(normalized, overlayKind())) return false;
  // One edit around all three changes yields at most one report, with the snapshot from before the
  // first. Playing is switched on last, so observers of that change already find the new message.
  edit(EditField::message, [&] {
    change(state_.banner.message, normalized);
    change(state_.draft, normalized);
    change(state_.banner.isPlaying, true);
  });
  return true;
}

void SignModel::signOff() {
  edit(EditField::signOff, [&] { change(state_.banner.isPlaying, false); });
}

// The draft keeps the text exactly as typed, since normalising it would alter the editor's content
// under the user's hands. A text that normalises to nothing turns the board off whatever the
// overlay is, and the last message stays stored.
void SignModel::setLiveDraft(const QString& text) {
  change(state_.draft, text);
  const QString normalized = normalizeMessage(text);
  if (!normalized.isEmpty()) {
    change(state_.banner.message, normalized);
    change(state_.banner.isPlaying, true);
  } else {
    change(state_.banner.isPlaying, false);
  }
}

// --- Attributes -------------------------------------------------------------------------------

void SignModel::setPlaybackMode(PlaybackMode value) {
  edit(EditField::playback, [&] { change(state_.banner.playbackMode, value); });
}

void SignModel::setScrollAxis(ScrollAxis value) {
  edit(EditField::axis, [&] { change(state_.banner.scrollAxis, value); });
}

void SignModel::setMirrored(bool value) {
  edit(EditField::mirrored, [&] { change(state_.banner.isMirrored, value); });
}

void SignModel::setScrollSpeedMultiplier(double value) {
  // A speed of 20 is kept as 8 and one of 0.1 as 0.25; NaN returns before anything is signalled or
  // stored.
  const auto kept = keptIn(value, kMinScrollSpeed, kMaxScrollSpeed);
  if (!kept) return;
  edit(EditField::speed, [&] { change(state_.banner.scrollSpeedMultiplier, *kept); });
}

void SignModel::setTextScale(double value) {
  const auto kept = keptIn(value, kMinTextScale, kMaxTextScale);
  if (!kept) return;
  edit(EditField::textScale, [&] { change(state_.banner.textScale, *kept); });
}

void SignModel::setColorMode(const ColorMode& value) {
  // The colour and the removal of the paint belong to one edit, so a listener gets a single
  // snapshot holding both old values.
  edit(EditField::color, [&] {
    change(state_.banner.colorMode, value);
    change(state_.banner.textPaint, std::nullopt);
  });
}

void SignModel::setTextEffect(TextEffect value) {
  edit(EditField::textEffect, [&] { change(state_.banner.textEffect, value); });
}

void SignModel::setFontId(const QString& value) {
  edit(EditField::font, [&] {
    change(state_.banner.fontId, value);
    // The constructor reads this key at the next launch and uses it when no live record can be
    // restored. assignFontId() does not touch it.
    defaults_.set(QString::fromLatin1(kDefaultFontKey), value);
  });
}

void SignModel::setOverlayKind(DynamicOverlayKind value) {
  // Must be read before the edit: once the new kind is stored, the comparison below could no
  // longer see a switch.
  const DynamicOverlayKind previousKind = overlayKind();
  edit(EditField::overlay, [&] {
    change(state_.banner.overlayKind, value);
    // Going from countdown to stopwatch also restarts, because the two share one timer. Choosing
    // the current kind again leaves the time alone, and the countdown duration is kept in either
    // case.
    if (usesTimer(value) && value != previousKind) {
      SignTimer restarted = timer();
      restarted.accumulated = 0;
      restarted.startedAt = Date::now();
      change(state_.banner.timer, restarted);
    }
  });
}

void SignModel::setOverlayShowsSeconds(bool value) {
  edit(EditField::overlay, [&] { change(state_.banner.overlayShowsSeconds, value); });
}

void SignModel::setOverlayNumber(std::int64_t value) {
  edit(EditField::overlay,
       [&] { change(state_.banner.overlayNumber, std::clamp(value, kOverlayNumberMin, kOverlayNumberMax)); });
}

// --- Timer ------------------------------------------------------------------------------------

void SignModel::startTimer(Date date) {
  // A date that is not finite is refused here because the new timer is stored below without a
  // further check.
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  SignTimer next = timer();
  next.start(date, overlayKind());
  change(state_.banner.timer, next);
}

void SignModel::pauseTimer(Date date) {
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  SignTimer next = timer();
  // With 20 seconds accumulated and a start at 100, pausing at 130 gives 50 and pausing at 90
  // gives 10. A timer that is already paused keeps its time.
  if (next.startedAt) {
    // Not clamped: a date before the start lowers the accumulated time.
    next.accumulated += date.secondsSince(*next.startedAt);
    next.startedAt.reset();
  }
  // Even finite numbers can overflow to infinity when subtracted or added; the accumulated time
  // then falls back to 0 so that the timer can still be stored.
  change(state_.banner.timer, next.withFiniteValues());
}

// Leaves the timer stopped at zero with its duration kept; restartTimer() differs in running on
// from the given date.
void SignModel::resetTimer() {
  if (!usesTimer(overlayKind())) return;
  SignTimer next = timer();
  next.accumulated = 0;
  next.startedAt.reset();
  change(state_.banner.timer, next);
}

void SignModel::restartTimer(Date date) {
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  SignTimer next = timer();
  next.accumulated = 0;
  next.startedAt = date;
  change(state_.banner.timer, next);
}

// Works under any overlay kind, so a duration can be chosen beforehand. A running countdown keeps
// its used time: with 100 seconds gone, going from 300 to 600 moves the remainder from 200 to 500.
void SignModel::setCountdownDuration(double seconds) {
  const auto kept = keptIn(seconds, SignTimer::kMinCountdownSeconds, SignTimer::kMaxCountdownSeconds);
  if (!kept) return;
  SignTimer next = timer();
  next.countdownDuration = *kept;
  change(state_.banner.timer, next);
}

// --- Restore ----------------------------------------------------------------------------------

void SignModel::restore(const LiveState& stored) {
  // Fields are set one by one without edit(), so a restore is never reported as a user's edit.
  // Numbers are brought into range on the way, since the record may hold values the setters would
  // not have let in.
  const BannerSnapshot& b = stored.banner;
  change(state_.banner.message, normalizeMessage(b.message));
  change(state_.draft, stored.draft);
  change(state_.banner.textPaint, b.textPaint);
  change(state_.banner.colorMode, b.colorMode);
  change(state_.banner.playbackMode, b.playbackMode);
  change(state_.banner.scrollAxis, b.scrollAxis);
  change(state_.banner.isMirrored, b.isMirrored);
  // Only NaN leads to the fallback; a stored speed of 12 becomes 8. The fallbacks for speed and
  // text scale equal the normal and medium presets.
  change(state_.banner.scrollSpeedMultiplier,
         keptIn(b.scrollSpeedMultiplier, kMinScrollSpeed, kMaxScrollSpeed).value_or(3.0));
  change(state_.banner.textScale, keptIn(b.textScale, kMinTextScale, kMaxTextScale).value_or(2.0));
  change(state_.banner.ledPitch, keptIn(b.ledPitch, kMinLEDPitch, kMaxLEDPitch).value_or(10.0));
  change(state_.banner.frameId, b.frameId);
  change(state_.banner.ledFrameId, b.ledFrameId);
  // Replaces the default font that the constructor put in place.
  change(state_.banner.fontId, resolveStoredFontId(b.fontId, FontCatalog::shared()));
  change(state_.banner.overlayKind, b.overlayKind);
  change(state_.banner.overlayNumber, std::clamp(b.overlayNumber, kOverlayNumberMin, kOverlayNumberMax));
  change(state_.banner.overlayShowsSeconds, b.overlayShowsSeconds);
  // A damaged record may hold any number; a timer must be finite to be shown.
  change(state_.banner.timer, b.timer.sanitized());
  change(state_.banner.textEffect, b.textEffect);
  std::optional<StageEffect> effect;
  // An effect that is not active is dropped, so it cannot count as something to show below.
  if (b.stageEffect && b.stageEffect->isActive()) effect = b.stageEffect;
  change(state_.banner.stageEffect, effect);
  change(state_.banner.templateOrigin, b.templateOrigin);
  // Reads the message and overlay kind already restored above, so it has to come after them. A
  // record marked as playing with nothing to show comes back switched off.
  const bool showsSomething = effect.has_value() || hasDisplayableContent(message(), overlayKind());
  change(state_.banner.isPlaying, b.isPlaying && showsSomething);
}

// --- Queries ----------------------------------------------------------------------------------

FrameDescriptor SignModel::resolvedFrame() const {
  const FrameCatalog& catalog = FrameCatalog::shared();
  FrameDescriptor descriptor = catalog.descriptor(frameId());
  // A descriptor of the LED layer is not used as the outer frame. The catalog's own "none" entry
  // takes its place, or the built-in one if the catalog has no such entry.
  if (descriptor.layer == QStringLiteral("ledFrame")) {
    if (auto none = catalog.find(QStringLiteral("none"))) return *none;
    return FrameDescriptor::none();
  }
  return descriptor;
}

CellFrame SignModel::resolvedLEDFrame() const {
  const auto overlay = resolvedFrame().overlay;
  // A neon tube overlay on the outer frame rules out an LED frame; the chosen LED frame id stays
  // in the state and applies again once the overlay is gone.
  const bool neon = overlay && (*overlay == QStringLiteral("neonTube") || *overlay == QStringLiteral("agedNeonTube"));
  if (neon) return CellFrame::none();
  return FrameCatalog::shared().ledFrameDescriptor(ledFrameId()).ledFrame;
}

OverlayPresentation SignModel::overlayPresentation(Date date) const {
  // The message is normalised again because assignMessage() stores text unchanged.
  return makeOverlayPresentation(overlayKind(), overlayNumber(), overlayShowsSeconds(), normalizeMessage(message()),
                                 timer(), date, QTimeZone::systemTimeZone());
}

}  // namespace lumivane
