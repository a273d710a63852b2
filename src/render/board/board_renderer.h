#pragma once

#include "effects/lanes/stage_effect_lane.h"
#include "effects/recipes/recipe_render_adapter.h"
#include "model/board/grid_layout.h"
#include "model/look/cell_tint.h"
#include "model/look/material_style.h"
#include "model/sign/sign_enums.h"
#include "objects/banner_mask_cache.h"
#include "objects/object_board_compositor.h"
#include "objects/object_render_error.h"
#include "objects/object_render_snapshot.h"
#include "objects/object_source_cache.h"
#include "platform/gpu/device.h"
#include "platform/gpu/gpu_error.h"
#include "platform/gpu/pixel_format.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/render_pass_descriptor.h"
#include "platform/gpu/shader_library.h"
#include "render/board/board_configuration.h"
#include "render/board/board_uniforms.h"
#include "render/board/cell_buffer_ring.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QByteArray>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lumivane {

// Draws one LED board in three steps. Two compute passes work once per cell: the first averages
// the message's text and emoji textures over each cell's footprint, the second decides each
// cell's light from that ink and four per-cell layers (primary and secondary levels and their
// tints) into a small cell texture. One full-screen pass then draws every pixel's lamp, its look
// chosen by the material's pipeline, around its cell's light. Per-cell work thus costs once
// per cell, not once per vertex of an instanced quad, and the pixel work is one texture read.
//
// It owns every GPU resource of its board. Without a device it is inert: it keeps its state,
// but no pass is ever encoded. It uses no Qt Gui type, so a view's GL context and a bare
// headless one serve alike.
//
// Used only on the thread on which its device's context is current: the main thread for the
// board views, a worker thread for the offscreen thumbnails. It holds no state shared with
// other renderers except the thread-safe GPU gate.
class BoardRenderer {
 public:
  using Uniforms = BoardUniforms;

  // One board pipeline per drawable pixel format, material and blending.
  struct PipelineKey {
    gpu::PixelFormat pixelFormat = gpu::PixelFormat::bgra8Unorm;
    MaterialStyle materialStyle = MaterialStyle::component;
    // Drawn into a pass cleared to transparent black, as views draw: the lamps cover every pixel
    // and their premultiplied colour over nothing is that colour, so the pipeline writes it
    // without blending (a software rasteriser saves reading back every pixel). Otherwise the
    // lamps blend over what the pass starts with.
    bool overTransparentBlack = false;

    friend bool operator==(const PipelineKey&, const PipelineKey&) = default;
  };
  struct PipelineKeyHash {
    std::size_t operator()(const PipelineKey& key) const;
  };

  // The four per-cell layers, each a ring of buffers.
  enum class CellLayer { primaryLevels, secondaryLevels, tints, secondaryTints };

  // What tells two text masks apart cheaply: masks that differ in any of these are different
  // masks. Kept whole rather than folded into one number, so no two masks collide.
  struct TextMaskIdentity {
    std::int64_t generation = 0;
    std::int64_t width = 0;   // pixels
    std::int64_t height = 0;  // pixels
    std::int64_t pixelByteCount = 0;
    std::int64_t emojiByteCount = 0;

    friend bool operator==(const TextMaskIdentity&, const TextMaskIdentity&) = default;
  };

  // A finished offscreen frame.
  struct SnapshotPixelBuffer {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // Blue, green, red, alpha bytes, top row first, width × 4 bytes per row.
    std::vector<std::uint8_t> bgraBytes;
  };

  // The drawable format of on-screen boards, warmed when a board view is created: 8 bits a
  // channel, as the window shows them and as snapshots are drawn (half floats cost a software
  // rasteriser about a sixth more per frame and show nothing more on an 8-bit window).
  static constexpr gpu::PixelFormat kViewPixelFormat = gpu::PixelFormat::bgra8Unorm;
  // The material drawn before any configuration names one.
  static constexpr MaterialStyle kDefaultMaterialStyle = MaterialStyle::component;
  // Function names in the bundle's shader library.
  static constexpr const char* kVertexFunctionName = "danmakuVertex";
  static constexpr const char* kFragmentFunctionName = "danmakuFragment";
  static constexpr const char* kCellCoverageFunctionName = "danmakuCellCoverage";
  // Set to 0 in the coverage pass of a message without emoji sums.
  static constexpr const char* kReadsEmojiSumsDefine = "READS_EMOJI_SUMS";
  static constexpr const char* kCellLightFunctionName = "danmakuCellLight";
  // The coverage pass over composed layers: samples the composed pictures, a capped number of
  // taps per cell, instead of the plain text's summed-area tables.
  static constexpr const char* kComposedCellCoverageFunctionName = "danmakuComposedCellCoverage";
  // The lamp pass draws one triangle that covers the target.
  static constexpr int kLampPassVertexCount = 3;
  // Cells per work group side of the two cell passes.
  static constexpr int kCellGroupSide = 8;
  // Binding slots of the cell passes (compute stage).
  static constexpr int kPrimaryLevelsSlot = 0;     // buffer
  static constexpr int kUniformsSlot = 1;          // buffer
  static constexpr int kSecondaryLevelsSlot = 2;   // buffer
  static constexpr int kTintsSlot = 3;             // buffer
  static constexpr int kSecondaryTintsSlot = 4;    // buffer
  static constexpr int kInkSumsSlot = 0;           // integer texture
  static constexpr int kEmojiSumsSlot = 1;         // integer texture
  static constexpr int kCameraTextureSlot = 2;     // sampled texture
  static constexpr int kOwnershipTextureSlot = 3;  // sampled texture
  static constexpr int kInkCoverageSlot = 4;       // image
  static constexpr int kEmojiCoverageSlot = 5;     // image
  static constexpr int kCellLightSlot = 6;         // image
  static constexpr int kCellLampTintSlot = 7;      // image
  // Composed layers, read by their coverage pass (sampled textures).
  static constexpr int kComposedTextSlot = 0;
  static constexpr int kComposedEmojiSlot = 1;
  // Binding slots of the lamp pass.
  static constexpr int kUniformsVertexSlot = 1;        // vertex buffer
  static constexpr int kUniformsFragmentSlot = 0;      // fragment buffer
  static constexpr int kCellLightFragmentSlot = 0;     // fragment texture
  static constexpr int kCellLampTintFragmentSlot = 1;  // fragment texture

  // `device` may be null: the renderer is then inert.
  explicit BoardRenderer(std::shared_ptr<gpu::Device> device);
  // Lets the GPU gate forget this renderer's last command buffer (without waiting for it).
  ~BoardRenderer();
  BoardRenderer(const BoardRenderer&) = delete;
  BoardRenderer& operator=(const BoardRenderer&) = delete;

  const std::shared_ptr<gpu::Device>& device() const { return device_; }
  // This renderer's owner identity at the GPU gate.
  const QUuid& submissionOwnerID() const { return submissionOwnerID_; }

  // --- Configuration --------------------------------------------------------------------
  // The configuration last handed over; surfaces store it and then apply it.
  const std::optional<BoardConfiguration>& hostedConfiguration() const { return hostedConfiguration_; }
  void setHostedConfiguration(std::optional<BoardConfiguration> configuration);

  // --- Grid and per-cell layers ---------------------------------------------------------
  const GridLayout& grid() const { return grid_; }
  // Stores a grid that differs from the current one (rows, columns or cell size) and rebuilds
  // the four rings for it; true when it differed.
  bool setGrid(const GridLayout& grid);
  // Makes the four rings anew for the current grid, zero-filled, each current at its first
  // buffer. When any ring cannot be made, no ring keeps a buffer, so no pass draws until a
  // later rebuild succeeds. No device: nothing.
  void rebuildCellBuffers();
  const CellBufferRing& cellRing(CellLayer layer) const;
  // Fills the next buffer of a level layer (primary or secondary levels) and makes it current.
  void advanceLevels(CellLayer layer, const std::vector<double>& levels);
  // Fills the next buffer of a tint layer (tints or secondary tints) and makes it current.
  void advanceTints(CellLayer layer, const std::vector<CellTint>& tints);

  // --- Text ------------------------------------------------------------------------------
  // Rasterises the message for a view of `viewWidth` × `viewHeight` points and replaces the
  // text and emoji textures: vertical columns when it scrolls vertically or stands still in a
  // portrait view that allows it, else fitted horizontally. An empty message, no mask or no
  // texture leave the board without text.
  void rebuildTextTextures(const QString& message, PlaybackMode playbackMode, ScrollAxis scrollAxis,
                           bool allowsPortraitTate, const FontSelection& fontSelection, double viewWidth,
                           double viewHeight, double textScale);
  // Starts rasterising, on a thread of its own, the text that rebuildTextTextures would draw
  // for the same inputs on `grid`, so that the work overlaps the caller's own meanwhile (a new
  // board builds its pipeline before its first frame). The next rebuildTextTextures takes the
  // mask up when its inputs and grid are these, and discards it otherwise.
  void prepareTextTextures(const QString& message, PlaybackMode playbackMode, ScrollAxis scrollAxis,
                           bool allowsPortraitTate, const FontSelection& fontSelection, QSizeF field, double textScale,
                           const GridLayout& grid);
  // Replaces the text's sums with those of a ready mask (the editor's live text).
  void applyTextMaskOverride(const TextMask& mask);
  static TextMaskIdentity textMaskIdentity(const TextMask& mask);
  // Points; (1, 1) while there is no text.
  QSizeF textSize() const { return textSize_; }
  // Summed-area tables of the text's ink (r32Uint) and its emoji colours (rgba32Uint), see
  // ink_sums.h: all the cell passes read of a mask, so the mask itself is never uploaded. Null
  // without text; the emoji sums are null too when the text has no emoji.
  const std::shared_ptr<gpu::Texture>& inkSums() const { return inkSums_; }
  const std::shared_ptr<gpu::Texture>& emojiSums() const { return emojiSums_; }
  // What the cell passes last decided, one texel per cell (columns × rows, row 0 the top row):
  // rgb the colour a cell lights in, alpha its level. Null before the first pass of a grid.
  const std::shared_ptr<gpu::Texture>& cellLightTexture() const { return cellTextures_.light; }
  // Banner masks of painted messages, reused between applies.
  BannerMaskCache& bannerMasks() { return bannerMasks_; }
  // The rasters of an object scene's objects, kept while only their poses change.
  ObjectSourceCache& objectSources() { return objectSources_; }
  // The rasters of a recipe scene's primitives, kept while only their poses and tints change.
  RecipeRenderAdapter& recipeAdapter() { return recipeAdapter_; }

  // --- Object layers ---------------------------------------------------------------------
  // The layers the next passes compose in place of the plain text textures; none draws the
  // plain text.
  void setPendingObjectSnapshot(std::optional<ObjectRenderSnapshot> snapshot) {
    pendingObjectSnapshot_ = std::move(snapshot);
  }
  const std::optional<ObjectRenderSnapshot>& pendingObjectSnapshot() const { return pendingObjectSnapshot_; }
  // The stage effect the next passes draw under the layers, through the live lane; none
  // draws no lane. The lane is kept between frames while the effects it is given fit it.
  void setPendingStageEffectFrame(std::optional<StageEffectLaneFrame> frame) {
    pendingStageEffectFrame_ = std::move(frame);
  }
  const std::optional<StageEffectLaneFrame>& pendingStageEffectFrame() const { return pendingStageEffectFrame_; }
  // Forgets the lane (the effect went, or turned baked): a later effect starts a fresh one.
  void dropStageEffectLane() { stageEffectLane_.reset(); }
  const std::optional<StageEffectLane>& stageEffectLane() const { return stageEffectLane_; }
  // Told each new failure of object composition (once per distinct text, until a frame
  // composes again) when the configuration has no handler of its own; without either, the
  // failure is logged once.
  void setObjectErrorHandler(ObjectRenderErrorHandler handler) { objectErrorHandler_ = std::move(handler); }
  // Reports a failure of preparing or composing object layers: once per distinct text.
  void reportObjectError(const ObjectRenderError& error);
  // A scene's layers were prepared: its next failure is news again.
  void clearObjectError() { lastObjectError_.reset(); }
  // The compositor, once the first layers were composed; null before, or when it could not be
  // made.
  const ObjectBoardCompositor* objectCompositor() const { return objectCompositor_.get(); }

  // --- Appearance ------------------------------------------------------------------------
  // The material of the applied configuration; the board pass draws with its pipeline
  // (kDefaultMaterialStyle while none).
  std::optional<MaterialStyle> materialStyle() const { return lastMaterialStyle_; }
  void setMaterialStyle(std::optional<MaterialStyle> style) { lastMaterialStyle_ = style; }
  void setCameraTexture(std::shared_ptr<gpu::Texture> texture) { cameraTexture_ = std::move(texture); }
  // The host shows the board mirrored left to right (the sign's mirror setting): every later
  // frame is drawn flipped, the current uniform block included.
  void setMirrored(bool mirrored);
  bool isMirrored() const { return mirrored_; }
  // Lamps that are not lit, and the housing between them, are left out: the board's picture is
  // transparent there and lit lamps cover in proportion to their level, so what lies beneath
  // the view shows through (the comment overlay windows). A black lit cell darkens what is
  // beneath it. Snapshots of such a board keep their transparency.
  void setTransparentHousing(bool transparent);
  bool hasTransparentHousing() const { return transparentHousing_; }
  // Writes the block the next pass reads (with the mirror lane set) and keeps a copy.
  void writeUniforms(const Uniforms& uniforms);
  const std::optional<Uniforms>& lastUniforms() const { return lastUniforms_; }

  // --- Pipelines -------------------------------------------------------------------------
  // Starts building the pipeline of this key in the background unless it is built or being
  // built; the build lands at a later Device::pollCompletions(). A failure leaves the key free
  // to be warmed again; like every pipeline failure it is logged once (lcGPU) and otherwise
  // changes nothing.
  void warmPipeline(const PipelineKey& key);
  // The pipeline a view draws `style` with.
  static PipelineKey viewPipelineKey(MaterialStyle style) { return {kViewPixelFormat, style, true}; }
  // The pipeline of the current material for `pixelFormat`, built now when it is not cached;
  // null when it cannot be built. A key whose build keeps failing is tried again on every call
  // but logged only the first time.
  std::shared_ptr<gpu::RenderPipelineState> boardPipeline(gpu::PixelFormat pixelFormat,
                                                          bool overTransparentBlack = false);
  bool hasBuiltPipeline(const PipelineKey& key) const;
  bool isWarmingPipeline(const PipelineKey& key) const;

  // --- Drawing ---------------------------------------------------------------------------
  // Encodes the board into `commandBuffer`: the two cell passes, then the lamp pass into the
  // descriptor's attachment, which decides loading and clearing. Neither commits nor presents.
  // False, having encoded nothing of the board, when there is no pipeline, uniform block,
  // primary level buffer of the grid's size, cell texture, attachment or encoder, or the grid
  // is empty.
  bool encodeBoardPass(const gpu::RenderPassDescriptor& descriptor, gpu::RecordedCommandBuffer& commandBuffer);
  // Draws the current state once into a new width × height BGRA picture cleared to opaque
  // black, commits it through the GPU gate and waits for it. Nothing when no display-active
  // configuration is stored, the application is not active, a side is not positive or too
  // large, nothing could be encoded, or the GPU failed. Blocks the calling thread.
  std::optional<SnapshotPixelBuffer> renderSnapshotPixelBuffer(std::int64_t width, std::int64_t height);

 private:
  enum class Composition { none, composed, failed };

  // Composes the pending object layers into the text, emoji and ownership textures, in the
  // same command buffer before the board pass. A failure is reported and fails the pass.
  Composition composePendingLayers(gpu::RecordedCommandBuffer& commandBuffer);
  // The compositor, made on first use; null (the failure reported) when it cannot be made.
  ObjectBoardCompositor* ensureObjectCompositor();
  // The ring of a layer.
  CellBufferRing& ring(CellLayer layer);
  void clearTextTextures();
  std::shared_ptr<gpu::RenderPipelineState> buildPipeline(const PipelineKey& key);
  // The compute pipeline of a cell pass, built on first use; null when it cannot be built (the
  // failure is logged once).
  std::shared_ptr<gpu::ComputePipelineState> cellPipeline(const char* functionName,
                                                          const std::vector<gpu::ShaderDefine>& defines = {});
  // Makes the cell textures anew when the grid's size changed; false when they cannot be made.
  bool prepareCellTextures();
  // Encodes the two cell passes with their pipelines; false when an encoder cannot be made.
  bool encodeCellPasses(gpu::RecordedCommandBuffer& commandBuffer, std::shared_ptr<gpu::ComputePipelineState> coverage,
                        std::shared_ptr<gpu::ComputePipelineState> light, const std::shared_ptr<gpu::Texture>& camera,
                        const std::optional<ObjectBoardCompositor::Output>& composed);

  // Where building a board pipeline failed.
  enum class PipelineBuildStage {
    shaders,     // the bundle lacks a shader, or the material's fragment cannot be specialised
    background,  // the driver's background build, started by warmPipeline()
    immediate,   // the build the board pass waits for
  };

  // Shared with background pipeline builds, which hold it weakly: a build that finishes after
  // the renderer is gone stores nothing.
  struct PipelineStore {
    std::unordered_map<PipelineKey, std::shared_ptr<gpu::RenderPipelineState>, PipelineKeyHash> pipelines;
    std::unordered_set<PipelineKey, PipelineKeyHash> warming;
    // The failures logged so far. A failing build is retried on every frame; its line in the
    // log is written once.
    std::vector<std::pair<PipelineKey, PipelineBuildStage>> loggedFailures;
    // The cell passes' pipelines by function name, and those whose build failed (logged once).
    std::unordered_map<std::string, std::shared_ptr<gpu::ComputePipelineState>> cellPipelines;
    std::unordered_set<std::string> failedCellPipelines;

    void logFailureOnce(const PipelineKey& key, PipelineBuildStage stage, const gpu::GPUError& error);
  };

  std::shared_ptr<gpu::Device> device_;
  QUuid submissionOwnerID_;
  std::shared_ptr<PipelineStore> pipelineStore_ = std::make_shared<PipelineStore>();
  std::shared_ptr<gpu::SamplerState> sampler_;  // linear, clamp-to-zero
  std::shared_ptr<gpu::Buffer> uniformBuffer_;
  std::shared_ptr<gpu::Texture> transparentTexture_;  // 1 × 1, stands in for every empty texture slot
  std::shared_ptr<gpu::Texture> noInkSums_;           // 1 × 1 zero sums: a board without text
  std::shared_ptr<gpu::Texture> noColourSums_;        // 1 × 1 zero sums: a message without emoji

  CellBufferRing primaryLevels_;
  CellBufferRing secondaryLevels_;
  CellBufferRing tints_;
  CellBufferRing secondaryTints_;

  // Summed-area tables of the text's ink and the emoji colours (see ink_sums.h), from which the
  // cell passes find each cell's ink.
  std::shared_ptr<gpu::Texture> inkSums_;
  std::shared_ptr<gpu::Texture> emojiSums_;
  std::shared_ptr<gpu::Texture> cameraTexture_;
  // One texel per cell, remade when the grid's size changes.
  struct CellTextures {
    std::shared_ptr<gpu::Texture> inkCoverage;    // x: the share of the cell the text covers
    std::shared_ptr<gpu::Texture> emojiCoverage;  // premultiplied mean emoji colour
    std::shared_ptr<gpu::Texture> light;          // rgb colour, alpha level
    std::shared_ptr<gpu::Texture> lampTint;       // the lamp's own colour
  };
  CellTextures cellTextures_;
  BannerMaskCache bannerMasks_;
  ObjectSourceCache objectSources_;
  RecipeRenderAdapter recipeAdapter_;
  // The layers and canvas the next pass composes; none means no composition.
  std::optional<ObjectRenderSnapshot> pendingObjectSnapshot_;
  std::optional<StageEffectLaneFrame> pendingStageEffectFrame_;
  std::optional<StageEffectLane> stageEffectLane_;
  std::unique_ptr<ObjectBoardCompositor> objectCompositor_;
  bool objectCompositorFailed_ = false;                          // made once; a missing shader does not come back
  std::optional<ObjectBoardCompositor::Output> composedLayers_;  // of the pass being encoded
  ObjectRenderErrorHandler objectErrorHandler_;
  std::optional<QString> lastObjectError_;

  QSizeF textSize_{1, 1};
  // What the current text textures were rasterised from, while they came from
  // rebuildTextTextures: the same inputs again keep them instead of rasterising and uploading
  // the same text anew (offscreen pictures reload the whole frame for every picture).
  struct TextInputs {
    QString message;
    bool still = false;
    bool vertical = false;
    FontSelection fontSelection;
    QSizeF field;
    double textScale = 0;

    friend bool operator==(const TextInputs&, const TextInputs&) = default;
  };
  std::optional<TextInputs> textInputs_;
  static TextInputs textInputsFor(const QString& message, PlaybackMode playbackMode, ScrollAxis scrollAxis,
                                  bool allowsPortraitTate, const FontSelection& fontSelection, QSizeF field,
                                  double textScale);
  static std::optional<TextMask> rasterizedText(const TextInputs& inputs, QSizeF cellSize);
  // A mask being rasterised by prepareTextTextures, with what it is rasterised from.
  struct PreparedText {
    TextInputs inputs;
    QSizeF cellSize;
    std::future<std::optional<TextMask>> mask;
  };
  std::optional<PreparedText> preparedText_;
  GridLayout grid_{1, 1, QSizeF(1, 1)};
  std::optional<MaterialStyle> lastMaterialStyle_;
  std::optional<Uniforms> lastUniforms_;
  bool mirrored_ = false;
  bool transparentHousing_ = false;
  std::optional<BoardConfiguration> hostedConfiguration_;
};

}  // namespace lumivane
