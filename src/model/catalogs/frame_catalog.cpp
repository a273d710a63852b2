/*
 * Reads the list of frames from a JSON resource and resolves a frame id to a descriptor. decode is
 * the centre: it lets decodeFrames throw at the first fault and swaps that fault for the none-only
 * catalogue, which loadBundled and loadFile also return when there is nothing to read. Callers of
 * descriptor and ledFrameDescriptor need no error path, because an unsuitable id resolves to the
 * none entry.
 */
#include "model/catalogs/frame_catalog.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "platform/bundle.h"

#include <QFile>

#include <algorithm>

namespace lumivane {
namespace {

std::vector<FrameDescriptor> decodeFrames(const QByteArray& utf8Json) {
  const Json root = Json::parse(utf8Json.begin(), utf8Json.end());
  if (!root.is_object()) throw DecodingError::typeMismatch("frame catalogue expects an object");
  // The version is not used, but one that is not an integer marks a file we cannot read.
  (void)json_reading::optionalInteger(root, "version");
  std::vector<FrameDescriptor> frames;
  if (const Json* list = json_reading::member(root, "frames")) {
    if (!list->is_array()) throw DecodingError::typeMismatch("\"frames\" expects an array");
    frames.reserve(list->size());
    // One malformed entry throws out of the loop and discards the entries already decoded, so no
    // partial list is returned.
    for (const Json& entry : *list) frames.push_back(FrameDescriptor::fromJson(entry));
  }
  return frames;
}

}  // namespace

const FrameCatalog& FrameCatalog::shared() {
  static const FrameCatalog catalog = loadBundled();
  return catalog;
}

FrameCatalog FrameCatalog::loadBundled() {
  const auto path = Bundle::resourcePath(QStringLiteral("frames_v1"), QStringLiteral("json"), QStringLiteral("Frames"));
  if (!path) return noneOnly();
  return loadFile(*path);
}

FrameCatalog FrameCatalog::loadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return noneOnly();
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return noneOnly();
  return decode(bytes);
}

FrameCatalog FrameCatalog::decode(const QByteArray& utf8Json) {
  FrameCatalog catalog;
  // Two kinds of exception can arrive: the JSON library's own from Json::parse, and DecodingError
  // from the checks on structure and types.
  try {
    catalog.frames = decodeFrames(utf8Json);
  } catch (const DecodingError&) {
    return noneOnly();
  } catch (const Json::exception&) {
    return noneOnly();
  }
  // This has to follow decoding, since the file may bring its own none entry. Frames a and b
  // without one become none, a, b.
  if (catalog.entry(FrameDescriptor::kNoneId) == nullptr) {
    catalog.frames.insert(catalog.frames.begin(), FrameDescriptor::none());
  }
  return catalog;
}

const FrameDescriptor* FrameCatalog::entry(const QString& id) const {
  const auto it = std::find_if(frames.begin(), frames.end(), [&](const FrameDescriptor& d) { return d.id == id; });
  return it == frames.end() ? nullptr : &*it;
}

const FrameDescriptor& FrameCatalog::noneEntry() const {
  const FrameDescriptor* own = entry(FrameDescriptor::kNoneId);
  return own != nullptr ? *own : FrameDescriptor::none();
}

// Unlike descriptor, this does not look at enabled, so a disabled entry is returned as well.
std::optional<FrameDescriptor> FrameCatalog::find(const QString& id) const {
  if (const FrameDescriptor* d = entry(id)) return *d;
  return std::nullopt;
}

FrameDescriptor FrameCatalog::descriptor(const QString& id) const {
  const FrameDescriptor* found = entry(id);
  if (found == nullptr || !found->enabled) return noneEntry();
  return *found;
}

FrameDescriptor FrameCatalog::ledFrameDescriptor(const QString& id) const {
  if (id.isEmpty() || id == FrameDescriptor::kNoneId) return noneEntry();
  const FrameDescriptor* found = entry(id);
  // A frame of another layer counts as a miss: the id of an enabled chrome frame gives the none
  // entry here, while descriptor returns the frame itself.
  if (found == nullptr || !found->enabled || found->layer != FrameDescriptor::kLayerLEDFrame) return noneEntry();
  return *found;
}

}  // namespace lumivane
