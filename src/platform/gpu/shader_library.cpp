/*
 * Finds shader files in the bundle and turns them into GLSL text that carries its stage and its
 * integer defines. makeDefault checks only that the folder exists; makeFunction vets the defines,
 * then reads the file anew on each call. The resulting ShaderFunction keeps the file's text
 * untouched and splices the defines in whenever specialisedSource is called.
 */
#include "platform/gpu/shader_library.h"

#include "platform/bundle.h"
#include "platform/gpu/gpu_error.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>
#include <utility>

namespace lumivane::gpu {
namespace {

struct StageExtension {
  ShaderStage stage;
  const char* extension;
};
// The order matters: when one name exists with several extensions, makeFunction takes the first
// match, so vertex wins over fragment and fragment over compute.
constexpr std::array kStageExtensions = {
    StageExtension{ShaderStage::vertex, "vert"},
    StageExtension{ShaderStage::fragment, "frag"},
    StageExtension{ShaderStage::compute, "comp"},
};

// The name is pasted into a #define line, so a space or newline in it would change what the shader
// says. The empty check must come before front().
bool isOwnIdentifier(const std::string& name) {
  if (name.empty() || name.starts_with("GL_") || name.find("__") != std::string::npos) return false;
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!letter(name.front())) return false;
  for (char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

// Index just past the end of the #version line, and that line's 1-based number; none when
// the source has no #version line.
std::optional<std::pair<std::size_t, int>> endOfVersionLine(const std::string& source) {
  std::size_t lineStart = 0;
  int lineNumber = 1;
  while (lineStart < source.size()) {
    std::size_t lineEnd = source.find('\n', lineStart);
    const std::size_t next = lineEnd == std::string::npos ? source.size() : lineEnd + 1;
    // A newline is not among the skipped characters, so on a blank line the search stops there and
    // the comparison fails instead of peeking into the next line.
    const std::size_t firstNonBlank = source.find_first_not_of(" \t\r", lineStart);
    if (firstNonBlank != std::string::npos && firstNonBlank < next &&
        source.compare(firstNonBlank, 8, "#version") == 0) {
      return std::pair{next, lineNumber};
    }
    lineStart = next;
    ++lineNumber;
  }
  return std::nullopt;
}

}  // namespace

ShaderFunction::ShaderFunction(QString name, ShaderStage stage, std::string source, std::vector<ShaderDefine> defines)
    : name_(std::move(name)), stage_(stage), source_(std::move(source)), defines_(std::move(defines)) {}

std::string ShaderFunction::specialisedSource() const {
  if (defines_.empty()) return source_;
  const auto version = endOfVersionLine(source_);
  const std::size_t insertAt = version ? version->first : 0;
  const int nextLine = version ? version->second + 1 : 1;
  std::string block;
  // A #version line that ends the file has no newline of its own.
  if (insertAt > 0 && source_[insertAt - 1] != '\n') block += '\n';
  for (const ShaderDefine& define : defines_) {
    block += "#define " + define.name + ' ' + std::to_string(define.value) + '\n';
  }
  block += "#line " + std::to_string(nextLine) + '\n';
  std::string result = source_;
  result.insert(insertAt, block);
  return result;
}

ShaderLibrary ShaderLibrary::makeDefault() {
  const QString folder = Bundle::resourceDirectory() + QLatin1Char('/') + QLatin1String(kBundleFolder);
  if (!QFileInfo(folder).isDir()) throw GPUError("The bundle has no shader library at " + folder.toStdString());
  return ShaderLibrary();
}

ShaderFunction ShaderLibrary::makeFunction(const QString& name, std::vector<ShaderDefine> defines) const {
  for (const ShaderDefine& define : defines) {
    if (!isOwnIdentifier(define.name)) {
      throw GPUError("Cannot specialise " + name.toStdString() + " with the define \"" + define.name + "\"");
    }
  }
  for (const StageExtension& candidate : kStageExtensions) {
    const auto path = Bundle::resourcePath(name, QLatin1String(candidate.extension), QLatin1String(kBundleFolder));
    // Only a missing file moves on to the next stage; one that exists but cannot be opened throws.
    if (!path) continue;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) throw GPUError("Cannot read the shader " + path->toStdString());
    return ShaderFunction(name, candidate.stage, file.readAll().toStdString(), std::move(defines));
  }
  throw GPUError("The shader library has no function named " + name.toStdString());
}

ShaderFunction makeMaterialFunction(const QString& name, const ShaderLibrary& library, int materialShaderIndex) {
  return library.makeFunction(name, {ShaderDefine{kMaterialShaderIndexDefine, materialShaderIndex}});
}

}  // namespace lumivane::gpu
