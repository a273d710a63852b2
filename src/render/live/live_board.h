#pragma once

#include "effects/recordings/stage_baked_playback.h"
#include "model/look/cell_tint.h"
#include "model/stage/stage_effect.h"
#include "render/board/board_clock.h"
#include "render/board/board_configuration.h"
#include "render/board/board_host_view.h"
#include "render/board/board_renderer.h"
#include "render/board/cell_tint_state.h"
#include "render/board/frame_pacing.h"
#include "render/board/primary_level_cache.h"
#include "render/board/secondary_level_state.h"
#include "render/still/recording_frame_renderer.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// What a baked stage-effect recording lights at a moment: the overlays apply merges into the
// board's own layers.
struct BakedOverlays {
  std::optional<std::vector<double>> primaryLevels;
  std::optional<std::vector<double>> secondaryLevels;
  std::optional<std::vector<CellTint>> primaryTints;
  std::optional<std::vector<CellTint>> secondaryTints;
};

// A board over time: applies each configuration to its renderer incrementally (only what
// changed is rasterised, uploaded or drawn again), decides whether its view runs at a steady
// rate or stays paused, advances the clocks of a running view each frame and submits the
// frames through the GPU gate.
//
// One per board view; the view must outlive it. Main thread only.
class LiveBoard {
 public:
  // Where a live clock reads the time: seconds of a monotonic clock.
  using MediaClock = std::function<double()>;
  // The levels of a baked recording of `effect` at `timeSeconds` on `grid`; nothing when the
  // effect carries no recording or it does not play. By default the board's own playback.
  using BakedShowLevels = std::function<std::optional<BakedOverlays>(const StageEffect& effect, bool dimFlashing,
                                                                     const GridLayout& grid, double timeSeconds)>;

  // `device` may be null: the board is then inert, but keeps its bookkeeping.
  explicit LiveBoard(std::shared_ptr<gpu::Device> device);
  // A board over a renderer someone else owns, which must outlive it: still frames apply their
  // configuration through it to that renderer.
  explicit LiveBoard(BoardRenderer& renderer);
  ~LiveBoard();
  LiveBoard(const LiveBoard&) = delete;
  LiveBoard& operator=(const LiveBoard&) = delete;

  BoardRenderer& renderer() { return *renderer_; }
  const BoardRenderer& renderer() const { return *renderer_; }
  const std::optional<BoardConfiguration>& hostedConfiguration() const { return renderer_->hostedConfiguration(); }
  // Stores the configuration that the next apply reads.
  void setHostedConfiguration(BoardConfiguration configuration);

  // Starts rasterising the text that the configuration shows on a view of `bounds` on a thread
  // of its own, for the next apply to take up (BoardRenderer::prepareTextTextures).
  void prepareText(const BoardConfiguration& configuration, QSizeF bounds);
  // Applies the stored configuration to `view`. `forDraw` when the caller draws a frame right
  // afterwards: then no draw is requested.
  void apply(BoardHostView& view, bool forDraw);
  // One frame: advances the live clock and encodes and commits the board pass into the view's
  // current pass. A pass that cannot be encoded pauses the view. When only scrolling text moves
  // and it still stands on the cells of the last committed frame, nothing is drawn: that
  // frame's picture is this one's too (unchanged).
  BoardFrameOutcome drawFrame(BoardHostView& view);
  // The last frame once more, as the renderer holds it, into the view's current pass: no clock
  // advances and nothing is applied (a view drawing straight into its window repaints this way).
  // False before a first frame, or when nothing could be committed.
  bool redrawFrame(BoardHostView& view);
  // The drawable changed size: the text is set again for it and one frame drawn.
  void handleDrawableResize(BoardHostView& view, QSize drawablePixels);
  // One coalesced draw of a paused view on a later turn of the main loop, however many
  // changes ask for it in this turn; dropped while the display or the application is inactive.
  void scheduleDraw(BoardHostView& view);
  // Sets the view's pause state, except that a view suspended for visibility stays paused and
  // draws nothing on demand.
  static void setViewPacing(BoardHostView& view, bool paused, bool drawsOnRequest);
  // The per-frame clock of a running view at media time `now`: rewrites only the moving lanes.
  void advanceLiveClock(double nowSeconds);
  // Applies the stored configuration as one still frame on `view`: everything at the
  // configuration's timestamp, a scrolling text where it has run to after its scroll time
  // (absent counting as 0) from its entry, and a baked recording at its poster time (its
  // ordinary levels when it has none). Nothing is drawn or scheduled.
  void applyStillFrame(BoardHostView& view);

  // The board's frame tap for a video recorder.
  const std::shared_ptr<RecordingFrameRenderer>& recordingFrames() const { return recordingFrames_; }

  void setMediaClock(MediaClock clock) { mediaClock_ = std::move(clock); }
  void setBakedShowLevels(BakedShowLevels levels) { bakedShowLevels_ = std::move(levels); }

  // --- State, for the view and for tests --------------------------------------------------
  const BoardClock& clock() const { return clock_; }
  bool presentedStaticFrame() const { return presentedStaticFrame_; }
  bool viewRunsContinuousClock() const { return viewRunsContinuousClock_; }
  bool hasLitDisplayLevels() const { return hasLitDisplayLevels_; }
  // The message has been rasterised this many times (applying a ready mask included).
  std::int64_t textRebuildCount() const { return textRebuildCount_; }
  // Uploads into the per-cell rings so far.
  std::int64_t cellUploadCount() const { return cellUploadCount_; }
  // Applies that got as far as writing the uniform block.
  std::int64_t uniformWriteCount() const { return uniformWriteCount_; }
  std::int64_t committedFrameCount() const { return committedFrameCount_; }

 private:
  // The inputs of the text textures; equal inputs keep the textures.
  struct TextInputs {
    QSizeF viewport{0, 0};
    QString message;
    std::optional<double> textScale;
    FontSelection fontSelection = FontSelection::systemHeavy();
    bool allowsPortraitTate = true;  // differs from every first configuration's usual value
  };

  // What apply found changed.
  struct Changes {
    bool grid = false;
    bool visualIdentity = false;
    bool text = false;
    bool primaryLevels = false;
    bool secondaryLevels = false;
    bool primaryTints = false;
    bool secondaryTints = false;
    bool appearance = false;
    bool spike = false;
    bool scrollMode = false;

    bool any() const {
      return grid || visualIdentity || text || primaryLevels || secondaryLevels || primaryTints || secondaryTints ||
             appearance || spike || scrollMode;
    }
  };

  // What the layer step of an apply found.
  struct LayerOutcome {
    bool pending = false;          // the next pass composes layers in place of the plain text
    bool identityChanged = false;  // they look different from the last apply's (or came or went)
    bool previousHadLayers = false;
    bool anyLayerVisible = false;
    bool showsRainbow = false;  // a visible layer cycles through the rainbow
  };

  // The clocks of one apply.
  struct ApplyTimes {
    double frame = 0;           // seconds: media time with a scene or the live clock, else the configuration's
    double scroll = 0;          // the configuration's scroll time, else the frame time
    bool scenePresent = false;  // an object or recipe scene: its snapshot follows media time
  };

  // What both constructors set up around the renderer.
  void setUp();

  // Encodes the board pass as the renderer holds it into the view's current pass and commits
  // it through the gate; true when committed.
  bool commitBoardPass(BoardHostView& view);

  // The steps of apply, in their order.
  void trackStageEffect(const BoardConfiguration& configuration);
  // Pauses the view of an inactive display (false: apply stops); otherwise lends the recording
  // handle this board's frame tap.
  bool updateDisplayActivity(BoardHostView& view, const BoardConfiguration& configuration);
  // The frame and scroll times, with the live shader clock started or stopped for them.
  ApplyTimes startFrameClock(const BoardConfiguration& configuration);
  // The board field vector, its z lane the shader clock when a scene animates the field.
  static Float4 boardFieldVector(const BoardConfiguration& configuration, const ApplyTimes& times);
  void takeOverStageEffect(const BoardConfiguration& configuration, double scrollTime);
  // Grid, text, per-cell layers, spike, scroll mode and appearance: what changed. None when a
  // scene's layers could not be prepared (reported); apply then stops.
  std::optional<Changes> updateBoardContent(const BoardConfiguration& configuration, QSizeF bounds,
                                            const ApplyTimes& times, const Float4& boardField);
  // The layers of this apply: an object scene's, with a painted message's banner under them (or
  // an empty canvas under a stage effect), made pending for the next pass, and how they compare
  // with the last apply's. None when the scene's layers could not be prepared: the failure was
  // reported and the previous layers stay pending.
  std::optional<LayerOutcome> updateObjectLayers(const BoardConfiguration& configuration, QSizeF bounds,
                                                 const ApplyTimes& times);
  // The scene's objects at the clock's position for the frame time; none after reporting why
  // they could not be prepared.
  std::optional<ObjectRenderSnapshot> makeObjectSceneSnapshot(const ObjectLiveScene& scene,
                                                              const BoardConfiguration& configuration, QSizeF bounds,
                                                              double frameTime);
  // The recipe's primitives at the clock's position for the frame time; none after reporting
  // why they could not be prepared.
  std::optional<ObjectRenderSnapshot> makeRecipeSnapshot(const RecipeLiveScene& scene,
                                                         const BoardConfiguration& configuration, QSizeF bounds,
                                                         double frameTime);
  // A recipe plays its own stage effect, with its banner primitive as the message, on the
  // recipe's timeline.
  void takeOverRecipeStageEffect(const RecipeLiveScene& scene, double frameTime);
  // Prepares a scene's layers; none after reporting why they could not be.
  template <typename Prepare>
  std::optional<ObjectRenderSnapshot> prepareSceneLayers(Prepare prepare);
  // Puts the message's banner layer first, placed for the scroll it has travelled.
  void addBannerLayer(const BoardConfiguration& configuration, const ApplyTimes& times, ObjectRenderSnapshot& snapshot);
  // A visible layer whose colours cycle: rainbow-tinted, solid rainbow paint or a moving
  // character rainbow (a gradient never does).
  static bool layerShowsRainbow(const ObjectRenderSnapshot::Layer& layer);
  // Rasterises the message when its inputs changed, unless layers are pending (the compositor
  // then fills the text textures); also when layers went away since the last apply.
  bool rebuildTextIfNeeded(const BoardConfiguration& configuration, QSizeF viewport, bool gridUnchanged,
                           bool scrollModeChanged, double scrollTime, const LayerOutcome& layers);
  // What a baked recording of the active stage effect lights now on the current grid.
  std::optional<BakedOverlays> bakedOverlays() const;
  // Uploads each per-cell layer whose values changed (every layer after a grid change), with
  // the baked recording's overlays merged in.
  void uploadCellLayers(const BoardConfiguration& configuration, bool gridUnchanged, Changes& changes);
  // The primary levels, raised to the LED frame's cells; true when they changed.
  bool uploadPrimaryLevels(const BoardConfiguration& configuration, bool gridUnchanged,
                           const std::optional<std::vector<double>>& bakedLevels);
  // The secondary levels: the spectrum in the graphic-equaliser mode, else the given ones.
  bool uploadSecondaryLevels(const BoardConfiguration& configuration, bool gridUnchanged,
                             const std::optional<std::vector<double>>& bakedLevels);
  // One tint layer: `state` recomputed from the given tints, its ring fed when they changed.
  bool uploadTints(CellTintState& state, BoardRenderer::CellLayer layer,
                   const std::optional<std::vector<CellTint>>& givenTints, const std::optional<GridLayout>& givenGrid,
                   bool gridUnchanged, const std::optional<std::vector<CellTint>>& bakedTints);
  // Starts the ripple of a spike not seen before; true when it did.
  bool startSpikeIfNew(const BoardConfiguration& configuration, double frameTime);
  // Remembers a new playback mode or axis and scrolls from the start again.
  void restartScrollForNewMode(const BoardConfiguration& configuration, bool textRebuilt, double scrollTime);
  bool updateAppearance(const BoardConfiguration& configuration, const Float4& boardField);
  // 0...1 through the ripple; 1 when there is none.
  double spikeProgressAt(double frameTime) const;
  ClockNeeds clockNeeds(const BoardConfiguration& configuration, const ApplyTimes& times, double spikeProgress) const;
  void updateViewPacing(BoardHostView& view, const BoardConfiguration& configuration, bool needsClock,
                        double frameTime);
  // Moves the scroll on to the scroll time; the text's origin in the view.
  QPointF advanceTextPosition(const BoardConfiguration& configuration, QSizeF bounds, const ApplyTimes& times);
  void writeFrameUniforms(const BoardConfiguration& configuration, QSizeF bounds, QPointF textOrigin,
                          const ApplyTimes& times, const Float4& boardField, double spikeProgress);
  void captureRecordingFrame(const BoardConfiguration& configuration);
  double now() const { return mediaClock_(); }

  // The renderer this board owns, if it owns one; renderer_ points at the one it draws with.
  std::unique_ptr<BoardRenderer> ownedRenderer_;
  BoardRenderer* renderer_ = nullptr;
  // The board draws still frames: a baked recording shows its poster.
  bool drawsStillFrames_ = false;
  std::shared_ptr<RecordingFrameRenderer> recordingFrames_;
  // Queued draws hold it: they are dropped when the board goes first.
  QObject queueContext_;
  MediaClock mediaClock_;
  // The one playback of baked shows this board has; bakedShowLevels_ reads it unless replaced.
  std::unique_ptr<StageBakedPlayback> bakedPlayback_;
  BakedShowLevels bakedShowLevels_;

  BoardClock clock_;

  // Stage effect of the previous apply, and the one the board draws.
  std::optional<StageEffect> lastStageEffect_;
  bool lastStageEffectReduceMotion_ = false;
  bool lastStageEffectDimFlashing_ = false;
  std::optional<StageEffect> activeStageEffect_;
  bool activeStageEffectReduceMotion_ = false;
  bool activeStageEffectDimFlashing_ = false;
  double activeStageEffectTime_ = 0;
  // What the lane dresses: the message, its font and colour, and the LED pitch in pixels.
  QString activeStageEffectMessage_;
  FontSelection activeStageEffectFont_ = FontSelection::systemHeavy();
  ColorMode activeStageEffectColor_ = ColorMode::named(ColorMode::Kind::rainbow);
  float activeStageEffectPitch_ = 0;

  TextInputs lastText_;
  std::optional<BoardRenderer::TextMaskIdentity> lastTextMaskOverrideIdentity_;

  PrimaryLevelCache primaryLevelCache_;
  std::vector<double> lastDisplayLevels_;
  std::vector<double> lastOccupancy_;
  bool hasLitDisplayLevels_ = false;
  SecondaryLevelState secondaryLevelState_;
  CellTintState primaryTintState_;
  CellTintState secondaryTintState_;

  std::optional<PlaybackMode> lastPlaybackMode_;
  bool lastIsRainbow_ = false;
  Float3 lastBoardTint_{-1, -1, -1};  // no real tint, so the first apply always differs
  Float4 lastBannerTint_{};
  bool lastIsCameraSafe_ = false;
  double lastTintScale_ = 1;
  Float4 lastLEDTextReserve_{};
  Float4 lastSecondaryTint_{};
  bool lastCameraMosaicEnabled_ = false;
  const gpu::Texture* lastCameraTexture_ = nullptr;  // identity only, never dereferenced
  Float4 lastTextEffectUniform_{1, 0, 0, 0};
  Float4 lastBoardFieldUniform_{};
  std::optional<QUuid> lastSpikeID_;

  // The look of the last apply's layers; none when it had none.
  std::optional<ObjectRenderSnapshot::VisualIdentity> lastObjectIdentity_;
  LayerOutcome layers_;

  bool lastLiveShaderClock_ = false;
  bool viewRunsContinuousClock_ = false;
  bool presentedStaticFrame_ = false;
  // Only scrolling text moves on this board (as of the last apply).
  bool onlyScrollingTextMoves_ = false;
  // The moving lanes of the last frame committed since the last apply; none when an apply or a
  // new drawable came after it.
  std::optional<ClockLanes> committedLanes_;
  bool pendingObjectPresentation_ = false;
  bool drawScheduled_ = false;
  bool lastDisplayActive_ = false;

  std::int64_t textRebuildCount_ = 0;
  std::int64_t cellUploadCount_ = 0;
  std::int64_t uniformWriteCount_ = 0;
  std::int64_t committedFrameCount_ = 0;
};

}  // namespace lumivane
