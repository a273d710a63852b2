/*
 * Loads the frame catalogue from JSON and looks descriptors up by id. Control runs from shared
 * through loadBundled and loadFile to decode, and a missing resource, a failed read or a decoding
 * error gives the catalogue that holds only the built-in none frame. The public lookups share one
 * linear search, entry, and return copies, so a result may outlive the catalogue. descriptor and
 * ledFrameDescriptor fall back to noneEntry, whereas find reports an unknown id as an empty
 * optional.
 */
#include "model/catalogs/danmaku_frame_catalog.h"

#include "model/json/decoding_error.h"
#include "model/json/json_reading.h"
#include "platform/bundle.h"

#include <QFile>

#include <algorithm>

namespace lumivane {
namespace {

std::vector<DanmakuFrameDescriptor> decodeFrames(const QByteArray& utf8Json) {
  const Json root = Json::parse(utf8Json.begin(), utf8Json.end());
  if (!root.is_object()) throw DecodingError::typeMismatch("frame catalogue expects an object");
  // The version is not used, but one that is not an integer marks a file we cannot read.
  (void)json_reading::optionalInteger(root, "version");
  std::vector<DanmakuFrameDescriptor> frames;
  // A missing list is not an error: the result is empty and decode then adds the none frame, so {}
  // gives a catalogue of one entry.
  if (const Json* list = json_reading::member(root, "frames")) {
    if (!list->is_array()) throw DecodingError::typeMismatch("\"frames\" expects an array");
    frames.reserve(list->size());
    for (const Json& entry : *list) frames.push_back(DanmakuFrameDescriptor::fromJson(entry));
  }
  return frames;
}

}  // namespace

const DanmakuFrameCatalog& DanmakuFrameCatalog::shared() {
  static const DanmakuFrameCatalog catalog = loadBundled();
  return catalog;
}

DanmakuFrameCatalog DanmakuFrameCatalog::loadBundled() {
  const auto path = Bundle::resourcePath(QStringLiteral("frames_v1"), QStringLiteral("json"), QStringLiteral("Frames"));
  if (!path) return noneOnly();
  return loadFile(*path);
}

DanmakuFrameCatalog DanmakuFrameCatalog::loadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return noneOnly();
  const QByteArray bytes = file.readAll();
  // readAll returns whatever bytes it got and has no error result of its own, so a failed read
  // shows up only in file.error().
  if (file.error() != QFileDevice::NoError) return noneOnly();
  return decode(bytes);
}

DanmakuFrameCatalog DanmakuFrameCatalog::decode(const QByteArray& utf8Json) {
  DanmakuFrameCatalog catalog;
  try {
    catalog.frames = decodeFrames(utf8Json);
  } catch (const DecodingError&) {
    return noneOnly();
  } catch (const Json::exception&) {
    return noneOnly();
  }
  if (catalog.entry(DanmakuFrameDescriptor::kNoneId) == nullptr) {
    catalog.frames.insert(catalog.frames.begin(), DanmakuFrameDescriptor::none());
  }
  return catalog;
}

// The pointer refers into frames and is valid only until that vector changes.
const DanmakuFrameDescriptor* DanmakuFrameCatalog::entry(const QString& id) const {
  const auto it =
      std::find_if(frames.begin(), frames.end(), [&](const DanmakuFrameDescriptor& d) { return d.id == id; });
  return it == frames.end() ? nullptr : &*it;
}

// The built-in value covers a catalogue that never went through decode, such as a
// default-constructed one.
const DanmakuFrameDescriptor& DanmakuFrameCatalog::noneEntry() const {
  const DanmakuFrameDescriptor* own = entry(DanmakuFrameDescriptor::kNoneId);
  return own != nullptr ? *own : DanmakuFrameDescriptor::none();
}

std::optional<DanmakuFrameDescriptor> DanmakuFrameCatalog::find(const QString& id) const {
  if (const DanmakuFrameDescriptor* d = entry(id)) return *d;
  return std::nullopt;
}

DanmakuFrameDescriptor DanmakuFrameCatalog::descriptor(const QString& id) const {
  const DanmakuFrameDescriptor* found = entry(id);
  if (found == nullptr || !found->enabled) return noneEntry();
  return *found;
}

DanmakuFrameDescriptor DanmakuFrameCatalog::ledFrameDescriptor(const QString& id) const {
  // Without the isEmpty test, an entry whose id is the empty string could be selected here.
  if (id.isEmpty() || id == DanmakuFrameDescriptor::kNoneId) return noneEntry();
  const DanmakuFrameDescriptor* found = entry(id);
  if (found == nullptr || !found->enabled || found->layer != DanmakuFrameDescriptor::kLayerLEDFrame) return noneEntry();
  return *found;
}

}  // namespace lumivane
