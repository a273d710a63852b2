/*
 * Owns the sign's live state and carries out its changes. A write goes through change(), which
 * signals listeners and by default saves the whole record; setters that count as content edits
 * wrap their writes in edit(), which reports the earlier snapshot once if the banner differs.
 * Construction loads the default font, then the stored record, and only then turns saving on. The
 * assign methods, live typing and the timer controls skip edit(), so they signal and save without
 * reporting.
 */
#include "model/sign/danmaku_model.h"

#include "model/catalogs/danmaku_font_catalog.h"
#include "model/sign/font_id.h"
#include "platform/defaults.h"
#include "platform/log.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace lumivane {
namespace {

// The value kept in lo...hi; no value for NaN, which has no place in the range.
std::optional<double> keptIn(double value, double lo, double hi) {
  // NaN compares false with everything, so min and max would let it through. Infinities need no
  // such check: they end up at lo or hi.
  if (std::isnan(value)) return std::nullopt;
  return std::min(std::max(value, lo), hi);
}

bool isFinite(Date date) { return std::isfinite(date.secondsSinceReferenceDate); }

// Whether `bytes` hold a stage effect that reading them as `state` left out (one from a newer
// build, or beyond this build's rules).
bool leavesOutItsStageEffect(const QByteArray& bytes, const DanmakuLiveState& state) {
  // An effect that was read means nothing was lost, so the bytes need no second parse.
  if (state.banner.stageEffect) return false;
  // Parsing with exceptions off gives a discarded value for bad bytes. That is not an object, so
  // the function then returns false.
  const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  const auto banner = json.is_object() ? json.find("banner") : json.end();
  if (banner == json.end() || !banner->is_object()) return false;
  const auto effect = banner->find("stageEffect");
  // A null effect means the sign had none, which is not a loss.
  return effect != banner->end() && !effect->is_null();
}

}  // namespace

DanmakuModel::DanmakuModel(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  cameraModeEnabled_ = defaults_.boolean(QString::fromLatin1(kCameraModeKey)).value_or(false);
  const QString storedFont =
      defaults_.string(QString::fromLatin1(kDefaultFontKey)).value_or(QStringLiteral("system-heavy"));
  // Applied before the restore, so the font in a readable record wins and this one remains when
  // there is no such record.
  edit(DanmakuEditField::font,
       [&] { change(state_.banner.fontId, resolveStoredFontId(storedFont, DanmakuFontCatalog::shared())); });
  restoreStoredLiveState();
  // Saving is turned on last. Otherwise the changes made while loading would overwrite the stored
  // record before it had been fully read or set aside.
  persistsLiveState_ = true;
}

void DanmakuModel::restoreStoredLiveState() {
  const QString key = QString::fromLatin1(DanmakuLiveState::kDefaultsKey);
  // The raw bytes are read here instead of through DanmakuLiveState::load, because the check for a
  // left-out stage effect needs them.
  const auto bytes = defaults_.bytes(key);
  if (auto stored = bytes ? DanmakuLiveState::decode(*bytes) : std::nullopt) {
    // The readable part is restored even when the stage effect was left out; only then does
    // control go on to the copy below.
    restore(*stored);
    if (!leavesOutItsStageEffect(*bytes, *stored)) return;
  }
  // The first change after launch replaces the record (with the first-launch sign when none of
  // it could be read, or without the stage effect this build could not read); a copy beside the
  // settings file keeps the user's whole sign for a later build (or a person) to recover.
  // Anything stored there that is not a data value counts as unreadable too.
  defaults_.keepStoredValueAside(key, QString::fromLatin1(kLiveStateAsideName));
}

template <class T, class V>
void DanmakuModel::change(T& field, V&& value, bool persist) {
  // Listeners hear of the change before and after the write, so they can read both the old and the
  // new value. Equal values are not filtered out: setting a field to what it already holds still
  // signals and saves.
  emit willChange();
  field = std::forward<V>(value);
  emit didChange();
  if (persist) persistLiveState();
}

template <class Mutate>
void DanmakuModel::edit(DanmakuEditField field, Mutate&& mutate) {
  // Taken before the mutation so that listeners receive the state being replaced. The draft is not
  // part of the banner, so changing it alone reports nothing.
  const DanmakuBannerSnapshot previous = snapshot();
  mutate();
  // Suppression silences only the report; the mutation has already been made, signalled and saved.
  if (suppressEditReports) return;
  if (!(snapshot() == previous) && onContentEdit) onContentEdit(previous, field);
}

void DanmakuModel::persistLiveState() {
  if (!persistsLiveState_) return;
  // If the state cannot be encoded, the record already stored stays as it is.
  if (auto bytes = state_.encoded()) defaults_.set(QString::fromLatin1(DanmakuLiveState::kDefaultsKey), *bytes);
}

// --- Direct assignment ----------------------------------------------------------------------

void DanmakuModel::assignMessage(const QString& value) { change(state_.banner.message, value); }
// The assign methods store the value without normalising or clamping it, and without reporting an
// edit.
void DanmakuModel::assignDraft(const QString& value) { change(state_.draft, value); }
void DanmakuModel::assignIsPlaying(bool value) { change(state_.banner.isPlaying, value); }
void DanmakuModel::assignTextPaint(const std::optional<LEDTextPaint>& value) { change(state_.banner.textPaint, value); }
void DanmakuModel::assignColorMode(const DanmakuColorMode& value) { change(state_.banner.colorMode, value); }
void DanmakuModel::assignPlaybackMode(DanmakuPlaybackMode value) { change(state_.banner.playbackMode, value); }
void DanmakuModel::assignScrollAxis(DanmakuScrollAxis value) { change(state_.banner.scrollAxis, value); }
void DanmakuModel::assignIsMirrored(bool value) { change(state_.banner.isMirrored, value); }
// Camera mode is not part of the live record, so saving that record here would change nothing in
// it.
void DanmakuModel::assignIsCameraModeEnabled(bool value) { change(cameraModeEnabled_, value, false); }
void DanmakuModel::assignScrollSpeedMultiplier(double value) {
  // Only non-finite values, which JSON cannot express, are refused. A finite value beyond the
  // range that setScrollSpeedMultiplier enforces is stored as given.
  if (std::isfinite(value)) change(state_.banner.scrollSpeedMultiplier, value);
}
void DanmakuModel::assignTextScale(double value) {
  if (std::isfinite(value)) change(state_.banner.textScale, value);
}
void DanmakuModel::assignLEDPitch(double value) {
  if (std::isfinite(value)) change(state_.banner.ledPitch, value);
}
void DanmakuModel::assignFontId(const QString& value) { change(state_.banner.fontId, value); }
void DanmakuModel::assignOverlayKind(DynamicOverlayKind value) { change(state_.banner.overlayKind, value); }
void DanmakuModel::assignOverlayNumber(std::int64_t value) { change(state_.banner.overlayNumber, value); }
void DanmakuModel::assignOverlayShowsSeconds(bool value) { change(state_.banner.overlayShowsSeconds, value); }
void DanmakuModel::assignTimer(const DanmakuTimer& value) { change(state_.banner.timer, value.withFiniteValues()); }
void DanmakuModel::assignTextEffect(DanmakuTextEffect value) { change(state_.banner.textEffect, value); }

// --- Message ----------------------------------------------------------------------------------

bool DanmakuModel::hasDisplayableContent(const QString& text, DynamicOverlayKind kind) {
  // An overlay is content on its own, so empty text is enough with one; without it, text of
  // nothing but spaces does not count.
  return kind != DynamicOverlayKind::none || !normalizeMessage(text).isEmpty();
}

bool DanmakuModel::canSubmit(const QString& text) const {
  const QString normalized = normalizeMessage(text);
  // Empty text is allowed because submit() has a meaning for it: sign off, or with an overlay
  // chosen, send an empty message.
  return normalized.isEmpty() || hasDisplayableContent(normalized, overlayKind());
}

void DanmakuModel::submit(const QString& text) {
  const QString normalized = normalizeMessage(text);
  if (hasDisplayableContent(normalized, overlayKind())) {
    send(normalized);
    return;
  }
  // Signing off only stops playback and leaves the message in place. The draft is cleared outside
  // the edit, so it is not reported.
  signOff();
  change(state_.draft, QString());
}

bool DanmakuModel::send(const QString& text) {
  const QString normalized = normalizeMessage(text);
  if (!hasDisplayableContent(normalized, overlayKind())) return false;
  // One edit groups the three writes, so listeners get a single report. The draft takes the
  // normalised text too: typing "a", a tab and "b" leaves "a b" in both.
  edit(DanmakuEditField::message, [&] {
    change(state_.banner.message, normalized);
    change(state_.draft, normalized);
    change(state_.banner.isPlaying, true);
  });
  return true;
}

void DanmakuModel::signOff() {
  edit(DanmakuEditField::signOff, [&] { change(state_.banner.isPlaying, false); });
}

void DanmakuModel::setLiveDraft(const QString& text) {
  // The draft keeps the text exactly as typed, so a space typed before the next word is not lost:
  // "hi " stays in the draft while the message becomes "hi".
  change(state_.draft, text);
  const QString normalized = normalizeMessage(text);
  if (!normalized.isEmpty()) {
    change(state_.banner.message, normalized);
    change(state_.banner.isPlaying, true);
  } else {
    // The message is left at its last text; only playback stops.
    change(state_.banner.isPlaying, false);
  }
}

// --- Attributes -------------------------------------------------------------------------------

void DanmakuModel::setPlaybackMode(DanmakuPlaybackMode value) {
  edit(DanmakuEditField::playback, [&] { change(state_.banner.playbackMode, value); });
}

void DanmakuModel::setScrollAxis(DanmakuScrollAxis value) {
  edit(DanmakuEditField::axis, [&] { change(state_.banner.scrollAxis, value); });
}

void DanmakuModel::setMirrored(bool value) {
  edit(DanmakuEditField::mirrored, [&] { change(state_.banner.isMirrored, value); });
}

void DanmakuModel::setScrollSpeedMultiplier(double value) {
  const auto kept = keptIn(value, kMinScrollSpeed, kMaxScrollSpeed);
  // NaN is ignored without a signal, while values out of range, infinity included, move to the
  // nearest limit.
  if (!kept) return;
  edit(DanmakuEditField::speed, [&] { change(state_.banner.scrollSpeedMultiplier, *kept); });
}

void DanmakuModel::setTextScale(double value) {
  const auto kept = keptIn(value, kMinTextScale, kMaxTextScale);
  if (!kept) return;
  edit(DanmakuEditField::textScale, [&] { change(state_.banner.textScale, *kept); });
}

void DanmakuModel::setColorMode(const DanmakuColorMode& value) {
  // Choosing a colour mode also removes the text paint. Both happen in one edit, so the reported
  // earlier snapshot still holds the paint.
  edit(DanmakuEditField::color, [&] {
    change(state_.banner.colorMode, value);
    change(state_.banner.textPaint, std::nullopt);
  });
}

void DanmakuModel::setTextEffect(DanmakuTextEffect value) {
  edit(DanmakuEditField::textEffect, [&] { change(state_.banner.textEffect, value); });
}

void DanmakuModel::setFontId(const QString& value) {
  edit(DanmakuEditField::font, [&] {
    change(state_.banner.fontId, value);
    // Also stored under its own key, which the constructor reads first, so the choice outlives a
    // live record that cannot be read.
    defaults_.set(QString::fromLatin1(kDefaultFontKey), value);
  });
}

void DanmakuModel::setOverlayKind(DynamicOverlayKind value) {
  // Read before the edit, because the first change overwrites the kind it is compared with.
  const DynamicOverlayKind previousKind = overlayKind();
  edit(DanmakuEditField::overlay, [&] {
    change(state_.banner.overlayKind, value);
    // Entering a timer kind, even from another one, starts it afresh from now with its countdown
    // duration kept. Choosing the current kind again leaves a running timer alone.
    if (usesTimer(value) && value != previousKind) {
      DanmakuTimer restarted = timer();
      restarted.accumulated = 0;
      restarted.startedAt = Date::now();
      change(state_.banner.timer, restarted);
    }
  });
}

void DanmakuModel::setOverlayShowsSeconds(bool value) {
  edit(DanmakuEditField::overlay, [&] { change(state_.banner.overlayShowsSeconds, value); });
}

void DanmakuModel::setOverlayNumber(std::int64_t value) {
  edit(DanmakuEditField::overlay,
       [&] { change(state_.banner.overlayNumber, std::clamp(value, kOverlayNumberMin, kOverlayNumberMax)); });
}

// --- Timer ------------------------------------------------------------------------------------

void DanmakuModel::startTimer(Date date) {
  // A date that is not finite would spoil the elapsed time, so the call does nothing, as it does
  // when the overlay uses no timer.
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  DanmakuTimer next = timer();
  next.start(date, overlayKind());
  change(state_.banner.timer, next);
}

void DanmakuModel::pauseTimer(Date date) {
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  DanmakuTimer next = timer();
  // Moves the running stretch into the accumulated time: with 10 s accumulated, a start at 100 and
  // a pause at 130 give 40 s. A timer already paused has no start and keeps its total.
  if (next.startedAt) {
    // Not clamped: a date before the start lowers the accumulated time.
    next.accumulated += date.secondsSince(*next.startedAt);
    next.startedAt.reset();
  }
  // Finite dates can still give an infinite sum when they are huge, so the result is checked again
  // before it is stored.
  change(state_.banner.timer, next.withFiniteValues());
}

void DanmakuModel::resetTimer() {
  if (!usesTimer(overlayKind())) return;
  DanmakuTimer next = timer();
  // Clears the elapsed time and leaves the timer stopped; the countdown duration stays.
  next.accumulated = 0;
  next.startedAt.reset();
  change(state_.banner.timer, next);
}

void DanmakuModel::restartTimer(Date date) {
  if (!usesTimer(overlayKind()) || !isFinite(date)) return;
  DanmakuTimer next = timer();
  // Unlike resetTimer, this leaves the timer running, counting from the given date with nothing
  // accumulated.
  next.accumulated = 0;
  next.startedAt = date;
  change(state_.banner.timer, next);
}

void DanmakuModel::setCountdownDuration(double seconds) {
  const auto kept = keptIn(seconds, DanmakuTimer::kMinCountdownSeconds, DanmakuTimer::kMaxCountdownSeconds);
  if (!kept) return;
  // There is no check of the overlay kind, so the duration can be set before a timer is shown. The
  // start and accumulated time are not touched.
  DanmakuTimer next = timer();
  next.countdownDuration = *kept;
  change(state_.banner.timer, next);
}

// --- Restore ----------------------------------------------------------------------------------

void DanmakuModel::restore(const DanmakuLiveState& stored) {
  const DanmakuBannerSnapshot& b = stored.banner;
  // The record may hold text that was never normalised, so the message is cleaned again, while the
  // draft comes back as typed.
  change(state_.banner.message, normalizeMessage(b.message));
  change(state_.draft, stored.draft);
  change(state_.banner.textPaint, b.textPaint);
  change(state_.banner.colorMode, b.colorMode);
  change(state_.banner.playbackMode, b.playbackMode);
  change(state_.banner.scrollAxis, b.scrollAxis);
  change(state_.banner.isMirrored, b.isMirrored);
  // Stored numbers get the same limits as in the setters. NaN cannot be clamped, so it falls back
  // to the initial value.
  change(state_.banner.scrollSpeedMultiplier,
         keptIn(b.scrollSpeedMultiplier, kMinScrollSpeed, kMaxScrollSpeed).value_or(3.0));
  change(state_.banner.textScale, keptIn(b.textScale, kMinTextScale, kMaxTextScale).value_or(2.0));
  change(state_.banner.ledPitch, keptIn(b.ledPitch, kMinLEDPitch, kMaxLEDPitch).value_or(10.0));
  change(state_.banner.frameId, b.frameId);
  change(state_.banner.ledFrameId, b.ledFrameId);
  change(state_.banner.fontId, resolveStoredFontId(b.fontId, DanmakuFontCatalog::shared()));
  change(state_.banner.overlayKind, b.overlayKind);
  change(state_.banner.overlayNumber, std::clamp(b.overlayNumber, kOverlayNumberMin, kOverlayNumberMax));
  change(state_.banner.overlayShowsSeconds, b.overlayShowsSeconds);
  // A damaged record may hold any number; a timer must be finite to be shown.
  change(state_.banner.timer, b.timer.sanitized());
  change(state_.banner.textEffect, b.textEffect);
  std::optional<LEDStageEffect> effect;
  // An inactive effect is dropped, so that it cannot count as something to show below.
  if (b.stageEffect && b.stageEffect->isActive()) effect = b.stageEffect;
  change(state_.banner.stageEffect, effect);
  change(state_.banner.templateOrigin, b.templateOrigin);
  // Playback is decided last because this reads the message and overlay kind restored above. A
  // record marked as playing with nothing to show comes back stopped.
  const bool showsSomething = effect.has_value() || hasDisplayableContent(message(), overlayKind());
  change(state_.banner.isPlaying, b.isPlaying && showsSomething);
}

// --- Queries ----------------------------------------------------------------------------------

DanmakuFrameDescriptor DanmakuModel::resolvedFrame() const {
  const DanmakuFrameCatalog& catalog = DanmakuFrameCatalog::shared();
  DanmakuFrameDescriptor descriptor = catalog.descriptor(frameId());
  // LED frames are resolved separately, so an id from that layer counts as no frame here. The
  // built-in none covers a catalogue without such an entry.
  if (descriptor.layer == QStringLiteral("ledFrame")) {
    if (auto none = catalog.find(QStringLiteral("none"))) return *none;
    return DanmakuFrameDescriptor::none();
  }
  return descriptor;
}

DanmakuLEDFrame DanmakuModel::resolvedLEDFrame() const {
  const auto overlay = resolvedFrame().overlay;
  // A neon tube frame hides the LED frame. Only the result is affected: ledFrameId is kept and
  // applies again once another frame is chosen.
  const bool neon = overlay && (*overlay == QStringLiteral("neonTube") || *overlay == QStringLiteral("agedNeonTube"));
  if (neon) return DanmakuLEDFrame::none();
  return DanmakuFrameCatalog::shared().ledFrameDescriptor(ledFrameId()).ledFrame;
}

DanmakuOverlayPresentation DanmakuModel::overlayPresentation(Date date) const {
  // The message is normalised again because assignMessage can store raw text. The time zone is
  // asked for on each call, not kept in the model.
  return makeOverlayPresentation(overlayKind(), overlayNumber(), overlayShowsSeconds(), normalizeMessage(message()),
                                 timer(), date, QTimeZone::systemTimeZone());
}

}  // namespace lumivane
