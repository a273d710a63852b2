#pragma once

#include "model/look/glyph_color.h"
#include "objects/images/generated_image_rasterizer.h"
#include "objects/object_render_snapshot.h"
#include "objects/stickers/sticker_composite_renderer.h"
#include "objects/text/text_paint_coordinate_map.h"
#include "platform/gpu/device.h"
#include "platform/gpu/recorded_command_buffer.h"
#include "platform/gpu/shader_library.h"

#include <QByteArray>
#include <QHash>
#include <QUuid>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

// Draws the layers of an object snapshot (the painted banner, scene objects, stickers) into
// three canvas-sized textures the board samples in place of its plain text: text coverage,
// emoji colour and tint ownership (see ledObjectCoverageOwnershipFragment.frag). Each layer is
// a posed quad: one pass writes coverage and ownership (a layer without paint of its own or an
// effect that varies across it through a plain specialisation of the shader), a second the colours.
//
// Sources are uploaded when their id is new and kept while frames keep using it, so a layer
// that only moves costs no upload. A text source without emoji has no colour upload and is
// left out of the colour pass, where all its fragments would be discarded. Everything is encoded into the caller's
// command buffer; nothing is committed or waited for here. Used on the thread of its device's context; one per board
// renderer.
class ObjectBoardCompositor {
 public:
  struct Output {
    std::shared_ptr<gpu::Texture> text;       // bgra8Unorm: ink in every channel
    std::shared_ptr<gpu::Texture> emoji;      // bgra8Unorm: premultiplied colour
    std::shared_ptr<gpu::Texture> ownership;  // rgba16Float: premultiplied ink colour, owned ink
  };

  static constexpr const char* kVertexFunctionName = "ledObjectCompositeVertex";
  static constexpr const char* kColorFunctionName = "ledObjectCompositeFragment";
  static constexpr const char* kCoverageFunctionName = "ledObjectCoverageOwnershipFragment";
  // Set to 1 in the coverage shader for layers drawsAsPlainCoverage accepts.
  static constexpr const char* kPlainLayerDefine = "PLAIN_LAYER";
  // Canvas sides the compositor accepts, in pixels.
  static constexpr double kMinCanvasSide = 2;
  static constexpr double kMaxCanvasSide = 16384;
  // Binding slots: vertex bytes; fragment textures and bytes of the two passes.
  static constexpr int kQuadBytesSlot = 0;
  static constexpr int kSourceTextureSlot = 0;
  static constexpr int kCoordinatesTextureSlot = 1;
  static constexpr int kColorEffectSlot = 0;
  static constexpr int kColorOpacitySlot = 1;
  static constexpr int kCoverageTintSlot = 0;
  static constexpr int kCoverageEffectSlot = 1;
  static constexpr int kCoveragePaintSlot = 2;
  static constexpr int kCoverageOpacitySlot = 3;

  // Builds the coordinate map, the image quantiser, the sticker renderer and the two layer
  // pipelines. Throws ObjectRenderError::unavailableGPU without a device or when a shader
  // is missing, and the GPU layer's error when a pipeline cannot be built.
  ObjectBoardCompositor(std::shared_ptr<gpu::Device> device, const gpu::ShaderLibrary& library);

  // Composes `layers` on a canvas of `canvasWidth` × `canvasHeight` pixels, over copies of
  // `base` when given (a stage-effect lane's three textures in the output's formats). The output
  // is drawn at `compositionScale` (0 ... 1) of the canvas's pixels (composedSide): layers, poses
  // and clips keep their canvas units, and the output covers the same canvas with fewer pixels.
  // A base must be of that size or of the canvas's own; the output takes its size. Throws
  // ObjectRenderError; on a throw the uploads of the previous frame are kept.
  Output render(const std::vector<ObjectRenderSnapshot::Layer>& layers, const std::optional<Output>& base,
                gpu::RecordedCommandBuffer& commandBuffer, double canvasWidth, double canvasHeight, float tintScale,
                double compositionScale = 1);

  // Samples across a board cell that the composed output keeps: the board averages the output
  // over each cell, and its cost is the posed layers' fragments, so a canvas whose cells are
  // more pixels across than this is composed at a smaller scale.
  static constexpr double kSamplesPerCell = 4;
  // The composition scale for cells `cellPixels` canvas pixels across (the shorter side).
  static double compositionScaleForCells(double cellPixels);
  // A canvas side in pixels at `compositionScale` (a scale outside 0 ... 1 counts as 1), rounded
  // up and at least kMinCanvasSide: the size of the textures composed for it.
  static int composedSide(double canvasSide, double compositionScale);

  // Text and image sources uploaded from scratch so far.
  std::int64_t sourceUploadCount() const { return sourceUploadCount_; }
  // Sources kept from the last composed frame.
  qsizetype keptSourceCount() const { return sources_.size(); }
  const StickerCompositeRenderer& stickerRenderer() const { return *stickerRenderer_; }

 private:
  struct SourceTextures {
    std::shared_ptr<gpu::Texture> text;
    std::shared_ptr<gpu::Texture> emoji;        // none when the source has no colour: the colour pass skips it
    std::shared_ptr<gpu::Texture> coordinates;  // only for paints that colour each character
    Float4 paintBounds{0, 0, 1, 1};
    bool sampledNearest = false;  // quantised images keep their cells sharp
  };

  void ensureTarget(int width, int height);
  SourceTextures prepareSource(const ObjectRenderSnapshot::Layer& layer, gpu::RecordedCommandBuffer& commandBuffer);
  // Throws ObjectRenderError::invalidSource unless `bytes` hold `size` pixels in rows of
  // `bytesPerRow`, each side within 1...kMaxCanvasSide.
  static void checkSourceBytes(const QByteArray& bytes, std::int64_t bytesPerRow, QSize size);
  static double usableCompositionScale(double compositionScale);
  std::shared_ptr<gpu::Texture> makeSourceTexture(const QByteArray& bytes, std::int64_t bytesPerRow, QSize size);
  void copyBase(const Output& base, gpu::RecordedCommandBuffer& commandBuffer);
  void encodePass(const std::vector<ObjectRenderSnapshot::Layer>& layers, bool colorPass, bool keepContents,
                  gpu::RecordedCommandBuffer& commandBuffer, double canvasWidth, double canvasHeight, float tintScale,
                  double targetScale);

  std::shared_ptr<gpu::Device> device_;
  std::unique_ptr<TextPaintCoordinateMap> paintCoordinates_;
  std::unique_ptr<GeneratedImageRasterizer> pixelRasterizer_;
  std::unique_ptr<StickerCompositeRenderer> stickerRenderer_;
  std::shared_ptr<gpu::RenderPipelineState> colorPipeline_;
  std::shared_ptr<gpu::RenderPipelineState> coveragePipeline_;
  std::shared_ptr<gpu::RenderPipelineState> plainCoveragePipeline_;  // drawsAsPlainCoverage layers
  std::shared_ptr<gpu::SamplerState> linearSampler_;
  std::shared_ptr<gpu::SamplerState> nearestSampler_;
  QHash<QUuid, SourceTextures> sources_;
  std::optional<Output> target_;
  std::int64_t sourceUploadCount_ = 0;
};

}  // namespace lumivane
