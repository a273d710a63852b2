/*
 * Makes the GPU pipelines the board draws with and keeps them in a shared store for later frames.
 * A render pipeline can be warmed in the background; a draw that does not find it there builds it
 * on the spot. Compute pipelines for the cell passes are built on first request. GPU errors become
 * a null pipeline and a log line that is not repeated, and since no failure is stored as a result,
 * the next request tries again.
 */
#include "render/board/board_renderer.h"

#include "platform/gpu/gpu_error.h"
#include "platform/gpu/gpu_log.h"
#include "platform/gpu/render_pipeline.h"
#include "platform/gpu/shader_library.h"

#include <QLatin1String>

#include <algorithm>
#include <functional>
#include <string_view>

namespace lumivane {
namespace {

// The pipeline descriptor of a key; throws GPUError when the library lacks a shader.
gpu::RenderPipelineDescriptor boardPipelineDescriptor(const BoardRenderer::PipelineKey& key) {
  const gpu::ShaderLibrary library = gpu::ShaderLibrary::makeDefault();
  gpu::ShaderFunction vertex = library.makeFunction(QLatin1String(BoardRenderer::kVertexFunctionName));
  gpu::ShaderFunction fragment = gpu::makeMaterialFunction(QLatin1String(BoardRenderer::kFragmentFunctionName), library,
                                                           shaderIndexInt(key.materialStyle));
  gpu::RenderPipelineDescriptor descriptor =
      gpu::makePremultipliedPipelineDescriptor(std::move(vertex), std::move(fragment), key.pixelFormat);
  // Over transparent black, premultiplied blending adds nothing: a source of 0.2 with alpha 0.5
  // gives 0.2 + 0.5 * 0 = 0.2. Over any other content the term counts, so blending stays on.
  descriptor.colorAttachment.blendingEnabled = !key.overTransparentBlack;
  return descriptor;
}

}  // namespace

// Mixes shifted copies of the format hash into the style hash, then inverts the result for the
// blending flag, so two keys that differ only in that flag never share a hash. Equal keys must
// hash alike, so a field used here must also count in the key's equality.
std::size_t BoardRenderer::PipelineKeyHash::operator()(const PipelineKey& key) const {
  const std::size_t format = std::hash<int>()(static_cast<int>(key.pixelFormat));
  const std::size_t style = std::hash<std::string_view>()(rawValue(key.materialStyle));
  const std::size_t mixed = format ^ (style + 0x9e3779b97f4a7c15ULL + (format << 6) + (format >> 2));
  return key.overTransparentBlack ? ~mixed : mixed;
}

// Remembers each pair of key and stage, as a failing pipeline is tried again and again. A key that
// fails in the background and later for drawing is logged twice, once for each stage.
void BoardRenderer::PipelineStore::logFailureOnce(const PipelineKey& key, PipelineBuildStage stage,
                                                  const gpu::GPUError& error) {
  const std::pair failure{key, stage};
  if (std::find(loggedFailures.begin(), loggedFailures.end(), failure) != loggedFailures.end()) return;
  loggedFailures.push_back(failure);
  const char* where = "";
  switch (stage) {
    case PipelineBuildStage::shaders:
      where = "its shaders could not be loaded";
      break;
    case PipelineBuildStage::background:
      where = "its background build failed";
      break;
    case PipelineBuildStage::immediate:
      where = "its build for drawing failed";
      break;
  }
  // A string_view need not end in a null character, so its length is passed along with its data.
  const std::string_view material = rawValue(key.materialStyle);
  qCWarning(lcGPU).nospace().noquote() << "The board pipeline of the "
                                       << QLatin1String(material.data(), static_cast<qsizetype>(material.size()))
                                       << " material (" << gpu::pixelFormatName(key.pixelFormat)
                                       << ") cannot be made: " << where << ": "
                                       << QString::fromStdString(error.description());
}

bool BoardRenderer::hasBuiltPipeline(const PipelineKey& key) const { return pipelineStore_->pipelines.contains(key); }

// A key can be warming and built at once, because a draw does not wait for the background build
// but makes its own.
bool BoardRenderer::isWarmingPipeline(const PipelineKey& key) const { return pipelineStore_->warming.contains(key); }

// Starts a background build unless the pipeline exists, is already on its way, or there is no
// device. Calling it repeatedly for the same key is therefore cheap once a build has begun.
void BoardRenderer::warmPipeline(const PipelineKey& key) {
  if (hasBuiltPipeline(key) || isWarmingPipeline(key) || !device_) return;
  gpu::RenderPipelineDescriptor descriptor;
  try {
    descriptor = boardPipelineDescriptor(key);
  } catch (const gpu::GPUError& error) {
    pipelineStore_->logFailureOnce(key, PipelineBuildStage::shaders, error);
    return;  // the board pass tries again synchronously
  }
  // Marked before the build starts: if the completion ran first, its erase would find nothing and
  // the key would stay warming for good.
  pipelineStore_->warming.insert(key);
  // The completion holds the store weakly and does not capture the renderer, so it can arrive
  // after both are gone and then does nothing.
  device_->makeRenderPipelineState(
      descriptor, [store = std::weak_ptr<PipelineStore>(pipelineStore_), key](
                      std::shared_ptr<gpu::RenderPipelineState> pipeline, std::optional<gpu::GPUError> error) {
        const auto alive = store.lock();
        if (!alive) return;
        // Erased on success and failure alike, so a key that failed can be warmed again.
        alive->warming.erase(key);
        if (pipeline) {
          alive->pipelines[key] = std::move(pipeline);
        } else if (error) {
          alive->logFailureOnce(key, PipelineBuildStage::background, *error);
        }
      });
}

// Uses the default material until a style has been set. On a miss it builds synchronously, which
// can hold up that frame; warming the same key beforehand avoids this.
std::shared_ptr<gpu::RenderPipelineState> BoardRenderer::boardPipeline(gpu::PixelFormat pixelFormat,
                                                                       bool overTransparentBlack) {
  const PipelineKey key{pixelFormat, lastMaterialStyle_.value_or(kDefaultMaterialStyle), overTransparentBlack};
  if (const auto found = pipelineStore_->pipelines.find(key); found != pipelineStore_->pipelines.end()) {
    return found->second;
  }
  return buildPipeline(key);
}

// Null tells encodeBoardPass to give up the frame; the next one comes back here and tries again.
std::shared_ptr<gpu::RenderPipelineState> BoardRenderer::buildPipeline(const PipelineKey& key) {
  if (!device_) return nullptr;
  gpu::RenderPipelineDescriptor descriptor;
  try {
    descriptor = boardPipelineDescriptor(key);
  } catch (const gpu::GPUError& error) {
    pipelineStore_->logFailureOnce(key, PipelineBuildStage::shaders, error);
    return nullptr;
  }
  std::shared_ptr<gpu::RenderPipelineState> pipeline;
  try {
    pipeline = device_->makeRenderPipelineState(descriptor);
  } catch (const gpu::GPUError& error) {
    pipelineStore_->logFailureOnce(key, PipelineBuildStage::immediate, error);
    return nullptr;  // nothing is drawn while it fails
  }
  // Only real pipelines are stored, since hasBuiltPipeline and boardPipeline take the presence of
  // a key as proof that it can be drawn with.
  if (pipeline) pipelineStore_->pipelines[key] = pipeline;
  return pipeline;
}

std::shared_ptr<gpu::ComputePipelineState> BoardRenderer::cellPipeline(const char* functionName,
                                                                       const std::vector<gpu::ShaderDefine>& defines) {
  PipelineStore& store = *pipelineStore_;
  // One pipeline per function and specialisation.
  std::string name(functionName);
  // A function f with define D set to 0 becomes "f D=0". The order of the defines is part of the
  // name, so the same defines in another order make a second entry.
  for (const gpu::ShaderDefine& define : defines) name += " " + define.name + "=" + std::to_string(define.value);
  if (const auto found = store.cellPipelines.find(name); found != store.cellPipelines.end()) return found->second;
  // Checked after the lookup, so pipelines already built are still returned without a device.
  if (!device_) return nullptr;
  try {
    const gpu::ShaderLibrary library = gpu::ShaderLibrary::makeDefault();
    auto pipeline = device_->makeComputePipelineState(library.makeFunction(QLatin1String(functionName), defines));
    if (pipeline) store.cellPipelines[name] = pipeline;
    return pipeline;
  } catch (const gpu::GPUError& error) {
    // Tried again on every frame, logged the first time only.
    if (store.failedCellPipelines.insert(name).second) {
      qCWarning(lcGPU).nospace().noquote() << "The board's cell pass " << QString::fromStdString(name)
                                           << " cannot be made: " << QString::fromStdString(error.description());
    }
    return nullptr;
  }
}

}  // namespace lumivane
