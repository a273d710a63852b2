/*
 * Writes a sticker as one fixed byte sequence and hashes it with SHA-256. `encode` passes a single
 * writer through the helpers, so the order of their calls is the format. A CanonicalOverflow
 * thrown in a helper ends in `encode`, which then returns nothing. StickerDefinition::fromJson
 * compares the result with a stored hash, so changing an order, a field width or a number written
 * here makes it refuse definitions hashed before.
 */
#include "stickers/assets/sticker_content_hash.h"

#include "platform/sha256.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/canonical_writer.h"
#include "stickers/symbols/symbol_path.h"

#include <string_view>

namespace lumivane {
namespace {

using Path = SymbolPath;

void writeTransform(CanonicalWriter& out, const StickerLayerTransform& t) {
  for (const double value : {t.tx, t.ty, t.rotation, t.scaleX, t.scaleY, t.anchorX, t.anchorY}) out.f64(value);
}

void writeVectorFrames(CanonicalWriter& out, const StickerLayer::Vector& vector) {
  out.str16(vector.slot);
  out.count<std::uint16_t>(vector.frames.size());
  for (const auto& frame : vector.frames) {
    out.count<std::uint16_t>(frame.size());
    for (const SymbolDefinitionPath& path : frame) {
      const auto parsed = Path::fromSVGPathData(path.d);
      // Path data that cannot be parsed has no ops to write, so it leaves by the same route as an
      // oversized count.
      if (!parsed) throw CanonicalOverflow{};
      out.u8(path.rule == SymbolDefinitionPath::Rule::winding ? 1 : 2);
      // The count marks where one path ends: without it, paths of 3 and 1 ops could give the same
      // run of ops as paths of 2 and 2.
      out.count<std::uint32_t>(parsed->ops.size());
      for (const Path::Op& op : parsed->ops) out.op(op);
    }
  }
}

void writeIndexedFrames(CanonicalWriter& out, const StickerLayer::Indexed& indexed) {
  out.count<std::uint16_t>(indexed.frames.size());
  for (const StickerIndexedFrame& frame : indexed.frames) {
    out.count<std::uint16_t>(frame.cols);
    out.count<std::uint16_t>(frame.rows);
    out.f64(frame.holdSeconds);
    // The one-byte field doubles as a range check: a cell of 300 does not fit, and the asset then
    // has no encoding.
    for (const std::int64_t cell : frame.cells) out.count<std::uint8_t>(cell);
  }
}

void writeLayer(CanonicalWriter& out, const StickerLayer& layer) {
  // Layer ids are hashed, since tracks refer to layers by them; renaming a layer therefore changes
  // the hash.
  out.str16(layer.id);
  const auto* vector = std::get_if<StickerLayer::Vector>(&layer.content);
  out.u8(vector ? 1 : 2);
  writeTransform(out, layer.baseTransform);
  out.boolean(layer.defaultVisibility);
  if (vector) return writeVectorFrames(out, *vector);
  writeIndexedFrames(out, std::get<StickerLayer::Indexed>(layer.content));
}

void writeValue(CanonicalWriter& out, const StickerTrackValue& value) {
  if (const auto* n = std::get_if<double>(&value.value)) return out.f64(*n);
  if (const auto* f = std::get_if<bool>(&value.value)) return out.boolean(*f);
  out.paint(std::get<StickerPaint>(value.value));
}

void writeAnimation(CanonicalWriter& out, const std::optional<StickerAnimation>& animation) {
  // A lone 0 stands for no animation, which keeps it distinct from an animation with no tracks,
  // written as 1 and its fields.
  if (!animation) return out.u8(0);
  out.u8(1);
  out.f64(animation->durationSeconds);
  // Enum cases are written by position, starting at 1, so loop is 1 and hold is 4. Inserting or
  // reordering cases would shift these numbers; the same goes for parameters and curves below.
  out.u8(static_cast<std::uint8_t>(caseIndex(animation->loopMode) + 1));
  out.f64(animation->posterTime);
  out.count<std::uint16_t>(animation->tracks.size());
  for (const StickerTrack& track : animation->tracks) {
    out.u8(track.target.kind == StickerTrackTarget::Kind::layer ? 1 : 2);
    out.str16(track.target.id);
    out.u8(static_cast<std::uint8_t>(caseIndex(track.param) + 1));
    out.count<std::uint16_t>(track.keyframes.size());
    for (const StickerKeyframe& key : track.keyframes) {
      out.f64(key.t);
      out.u8(static_cast<std::uint8_t>(caseIndex(key.interp) + 1));
      writeValue(out, key.value);
    }
  }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> StickerContentHash::encode(const StickerAsset& asset) {
  CanonicalWriter out;
  try {
    for (const char c : std::string_view("LSTK")) out.u8(static_cast<std::uint8_t>(c));
    out.u8(1);
    // Standardizing first lets two spellings of the same box hash alike, and matches what
    // StickerAsset::toJson writes.
    const StickerViewBox box = asset.viewBox.standardized();
    for (const double value : {box.x, box.y, box.width, box.height}) out.f64(value);
    out.count<std::uint8_t>(asset.palette.slotList.size());
    for (const StickerPalette::Slot& slot : asset.palette.slotList) {
      out.str16(slot.id);
      out.boolean(slot.tintable);
      out.paint(slot.paint);
    }
    out.str16(asset.palette.primarySlot);
    out.count<std::uint8_t>(asset.layers.size());
    for (const StickerLayer& layer : asset.layers) writeLayer(out, layer);
    writeAnimation(out, asset.animation);
  } catch (const CanonicalOverflow&) {
    return std::nullopt;
  }
  // A member of a local is not moved implicitly on return, so the explicit move saves a copy of
  // the buffer.
  return std::move(out.bytes);
}

std::optional<std::string> StickerAsset::contentHash() const {
  const auto bytes = StickerContentHash::encode(*this);
  if (!bytes) return std::nullopt;
  // The view only borrows the buffer, so `bytes` has to stay alive until the digest is made.
  const QByteArrayView view(bytes->data(), static_cast<qsizetype>(bytes->size()));
  return sha256HexDigest(view).toStdString();
}

}  // namespace lumivane
