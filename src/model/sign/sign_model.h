#pragma once

#include "model/catalogs/frame_catalog.h"
#include "model/sign/banner_snapshot.h"
#include "model/sign/edit_field.h"
#include "model/sign/live_state.h"
#include "model/sign/overlay_presentation.h"
#include "platform/date.h"
#include "platform/observable_object.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumivane {

class Defaults;

// The one sign model of the process: the message on the board, the editor's text, whether
// the board is on, and every attribute of the sign's look and overlay.
//
// Every change of a property (except the camera flag) writes the whole live state to the
// settings store, so a restart brings the sign back exactly as it was. The named
// operations clamp their numbers and report the kind of edit to `onContentEdit` when the
// sign changed. Direct assignments (`assign…`) store values unchanged, but a number that is
// not finite is ignored: it could neither be drawn nor stored.
//
// Main thread only.
class SignModel : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kDefaultFontKey = "danmaku-default-font-id-v1";
  static constexpr const char* kCameraModeKey = "danmaku-camera-mode";

  static constexpr double kMinScrollSpeed = 0.25, kMaxScrollSpeed = 8;
  static constexpr double kMinTextScale = 0.4, kMaxTextScale = 4;
  static constexpr double kMinLEDPitch = 6, kMaxLEDPitch = 26;
  // A message is at most this many lines and characters (grapheme clusters, "\n" included).
  static constexpr int kMaxMessageLines = 6;
  static constexpr int kMaxMessageCharacters = 320;

  // Restores the stored live state; writes nothing during construction.
  explicit SignModel(Defaults& defaults, QObject* parent = nullptr);

  // --- Published properties -------------------------------------------------------------
  const QString& message() const { return state_.banner.message; }
  const QString& draft() const { return state_.draft; }
  bool isPlaying() const { return state_.banner.isPlaying; }
  const std::optional<TextPaint>& textPaint() const { return state_.banner.textPaint; }
  const ColorMode& colorMode() const { return state_.banner.colorMode; }
  PlaybackMode playbackMode() const { return state_.banner.playbackMode; }
  ScrollAxis scrollAxis() const { return state_.banner.scrollAxis; }
  bool isMirrored() const { return state_.banner.isMirrored; }
  bool isCameraModeEnabled() const { return cameraModeEnabled_; }
  double scrollSpeedMultiplier() const { return state_.banner.scrollSpeedMultiplier; }
  double textScale() const { return state_.banner.textScale; }
  double ledPitch() const { return state_.banner.ledPitch; }
  const QString& frameId() const { return state_.banner.frameId; }
  const QString& ledFrameId() const { return state_.banner.ledFrameId; }
  const QString& fontId() const { return state_.banner.fontId; }
  DynamicOverlayKind overlayKind() const { return state_.banner.overlayKind; }
  std::int64_t overlayNumber() const { return state_.banner.overlayNumber; }
  bool overlayShowsSeconds() const { return state_.banner.overlayShowsSeconds; }
  const SignTimer& timer() const { return state_.banner.timer; }
  const std::optional<StageEffect>& stageEffect() const { return state_.banner.stageEffect; }
  const std::optional<WorkTemplateOrigin>& templateOrigin() const { return state_.banner.templateOrigin; }
  TextEffect textEffect() const { return state_.banner.textEffect; }

  // --- Direct assignment (view bindings, the LAN remote's option handler) ---------------
  // Notify, store unchanged and persist; no clamping, normalising or edit report.
  void assignMessage(const QString& value);
  void assignDraft(const QString& value);
  void assignIsPlaying(bool value);
  void assignTextPaint(const std::optional<TextPaint>& value);
  void assignColorMode(const ColorMode& value);
  void assignPlaybackMode(PlaybackMode value);
  void assignScrollAxis(ScrollAxis value);
  void assignIsMirrored(bool value);
  void assignIsCameraModeEnabled(bool value);  // not part of the live state: not persisted
  void assignScrollSpeedMultiplier(double value);
  void assignTextScale(double value);
  void assignLEDPitch(double value);
  void assignFontId(const QString& value);
  void assignOverlayKind(DynamicOverlayKind value);
  void assignOverlayNumber(std::int64_t value);
  void assignOverlayShowsSeconds(bool value);
  void assignTimer(const SignTimer& value);
  void assignTextEffect(TextEffect value);

  // --- Persistence ------------------------------------------------------------------------
  BannerSnapshot snapshot() const { return state_.banner; }
  const LiveState& liveState() const { return state_; }
  // Writes the live state under "danmaku-live-v1" (once construction has finished).
  void persistLiveState();
  void saveLiveState() { persistLiveState(); }

  // --- Message ----------------------------------------------------------------------------
  // Lines split at every line-break code point, whitespace runs collapsed to one space,
  // blank lines dropped, at most 6 lines and 320 characters; unpaired surrogates become
  // U+FFFD and at most 30 marks follow one another. Normalising a normalised text keeps it.
  static QString normalizeMessage(const QString& text);
  static bool hasDisplayableContent(const QString& text, DynamicOverlayKind kind);
  bool canSubmit(const QString& text) const;
  // Shows the text, or turns the board off when there is nothing to show.
  void submit(const QString& text);
  // Shows the text; false (and nothing changes) when it has nothing to show.
  bool send(const QString& text);
  void signOff();
  // Mirrors the editor's text on the board while typing; no edit report.
  void setLiveDraft(const QString& text);

  // --- Attributes -------------------------------------------------------------------------
  void setPlaybackMode(PlaybackMode value);
  void setScrollAxis(ScrollAxis value);
  void setMirrored(bool value);
  void setScrollSpeedMultiplier(double value);
  void setTextScale(double value);
  // Also removes any text paint.
  void setColorMode(const ColorMode& value);
  void setTextEffect(TextEffect value);
  // Stores the identifier unchanged and remembers it as the default font.
  void setFontId(const QString& value);
  // Entering a timer kind from another kind restarts the timer now.
  void setOverlayKind(DynamicOverlayKind value);
  void setOverlayShowsSeconds(bool value);
  void setOverlayNumber(std::int64_t value);

  // --- Timer (only while the overlay uses it, except the duration) -------------------------
  void startTimer(Date date);
  void pauseTimer(Date date);
  void resetTimer();
  void restartTimer(Date date);
  void setCountdownDuration(double seconds);

  // --- Queries ----------------------------------------------------------------------------
  FrameDescriptor resolvedFrame() const;
  CellFrame resolvedLEDFrame() const;
  OverlayPresentation overlayPresentation(Date date) const;

  // Called with the snapshot taken before an edit and its kind, when the sign changed.
  std::function<void(const BannerSnapshot&, EditField)> onContentEdit;
  // While true, operations still set and persist but do not report.
  bool suppressEditReports = false;

 private:
  // Notifies, sets one field, persists.
  template <class T, class V>
  void change(T& field, V&& value, bool persist = true);
  // Runs one operation under the change protocol: snapshot, mutate, report on a difference.
  template <class Mutate>
  void edit(EditField field, Mutate&& mutate);
  void restore(const LiveState& stored);
  // Restores the stored live state; an unreadable record is first copied aside, as
  // "danmaku-live-v1.json.corrupt-<UTC time>" beside the settings file.
  void restoreStoredLiveState();

  static constexpr const char* kLiveStateAsideName = "danmaku-live-v1.json";

  Defaults& defaults_;
  LiveState state_;
  bool cameraModeEnabled_ = false;
  bool persistsLiveState_ = false;
};

}  // namespace lumivane
