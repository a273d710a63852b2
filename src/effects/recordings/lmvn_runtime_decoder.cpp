/*
 * Decodes a recording in stages: fixed head, JSON header, inflated payload, then the records one
 * by one, stopping at the first fault with a failure that tells which part broke. The flags in the
 * head decide which channels a record may carry and how large the inflated payload may grow. A
 * successful result keeps the rules that playback relies on: as many records as the header has
 * frames, cell indexes inside the plane, and key records exactly where the header lists them.
 */
#include "effects/recordings/lmvn_runtime_decoder.h"

#include "effects/recordings/lmvn_header_text.h"
#include "effects/recordings/lmvn_zlib_stream.h"

#include <algorithm>

namespace lumivane {
namespace {

using Failure = LmvnRuntimeDecoder::Failure;
using Record = LmvnRuntimeDecoder::Record;

constexpr char kMagic[] = {'L', 'M', 'R', 'T'};
constexpr std::uint8_t kMaxFlags = 3;
// One byte of kind, two of channel mask and four of changed-cell count.
constexpr std::int64_t kRecordHeadBytes = 7;
// Room beyond the frames' own bytes for whatever a writer adds.
constexpr std::int64_t kPayloadSlack = 1024 * 1024;

// A plain char may be signed, and 0xFF would then widen to -1 and spoil the values combined from
// several bytes below.
std::uint8_t byteAt(QByteArrayView bytes, qsizetype at) { return static_cast<std::uint8_t>(bytes[at]); }

std::uint16_t u16At(QByteArrayView bytes, qsizetype at) {
  return static_cast<std::uint16_t>(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8));
}

// Each byte is widened to 32 unsigned bits before its shift, since a top byte of 0x80 or more
// shifted by 24 would not fit a signed int.
std::uint32_t u32At(QByteArrayView bytes, qsizetype at) {
  return std::uint32_t{byteAt(bytes, at)} | (std::uint32_t{byteAt(bytes, at + 1)} << 8) |
         (std::uint32_t{byteAt(bytes, at + 2)} << 16) | (std::uint32_t{byteAt(bytes, at + 3)} << 24);
}

// Reads the records of an inflated payload one after another.
class RecordReader {
 public:
  // The reader only views the payload, which must outlive it. The records own copies of their
  // blocks and may outlive both.
  RecordReader(QByteArrayView payload, std::int64_t cells, std::uint16_t allowed)
      : payload_(payload), cells_(cells), allowed_(allowed) {}

  bool atEnd() const { return position_ == payload_.size(); }

  // The next record, or the code of its first broken field.
  LmvnRuntimeDecoder::Result<Record> next() {
    // With 1 to 6 stray bytes left, atEnd is still false and they are reported here as a truncated
    // frame.
    if (left() < kRecordHeadBytes) return Failure::invalid("frame.truncated");
    Record record;
    record.kind = byteAt(payload_, position_);
    record.mask = u16At(payload_, position_ + 1);
    const std::uint32_t changed = u32At(payload_, position_ + 3);
    position_ += kRecordHeadBytes;
    if (record.kind > Record::delta) return Failure::invalid("frame.kind");
    // primaryDrive is required in each record, even in a delta that changes no cell.
    if ((record.mask & ~allowed_) != 0 || (record.mask & LmvnRuntimeDecoder::primaryDrive) == 0) {
      return Failure::invalid("frame.channelMask");
    }
    if (record.kind == Record::delta) {
      // Both bounds are tested before reserve, so a count that the payload cannot hold never
      // becomes an allocation. For 3 changed cells, at least 6 bytes of indexes must remain.
      if (changed > cells_) return Failure::invalid("frame.changed");
      if (left() < 2 * std::int64_t{changed}) return Failure::invalid("frame.truncated");
      record.idx.reserve(changed);
      for (std::uint32_t i = 0; i < changed; ++i) {
        const std::uint16_t cell = u16At(payload_, position_);
        position_ += 2;
        // Indexes must rise strictly, so comparing with the last one is enough to rule out
        // duplicates: 2, 5, 9 passes, while 2, 5, 5 fails.
        if (cell >= cells_ || (!record.idx.empty() && cell <= record.idx.back())) {
          return Failure::invalid("frame.idx");
        }
        record.idx.push_back(cell);
      }
    } else if (changed != cells_ || record.mask != allowed_) {
      // A key record must hold every cell and every allowed channel, because playback starts from
      // it without the records before it.
      return Failure::invalid("frame.changed");
    }
    record.changed = changed;
    // Blocks carry no label or length: they follow the order of kChannels, and their sizes come
    // from the channel and the count. With 10 changed cells, tint takes 30 bytes and cellFlags 10,
    // while rainbowPhase takes 2 even when no cell changed.
    for (const std::uint16_t channel : LmvnRuntimeDecoder::kChannels) {
      if ((record.mask & channel) == 0) continue;
      const std::int64_t size =
          channel == LmvnRuntimeDecoder::rainbowPhase ? 2 : record.changed * LmvnRuntimeDecoder::bytesPerCell(channel);
      if (left() < size) return Failure::invalid("frame.truncated");
      record.blocks.emplace(channel, payload_.sliced(position_, size).toByteArray());
      position_ += size;
    }
    return record;
  }

 private:
  std::int64_t left() const { return payload_.size() - position_; }

  QByteArrayView payload_;
  std::int64_t cells_;
  std::uint16_t allowed_;
  qsizetype position_ = 0;
};

}  // namespace

// An estimate that serves as the recording's cost in the cache. Vectors count by capacity, which
// is what they keep allocated, and not by their length.
std::int64_t LmvnRuntimeDecoder::Artifact::memoryBytes() const {
  // A block is a map node and a byte array's own header besides its bytes.
  constexpr std::int64_t kBlockBookkeeping = 96;
  std::int64_t bytes = sizeof(Artifact) + static_cast<std::int64_t>(header.intra.capacity() * sizeof(std::int64_t)) +
                       static_cast<std::int64_t>(records.capacity() * sizeof(Record));
  for (const Record& record : records) {
    bytes += static_cast<std::int64_t>(record.idx.capacity() * sizeof(std::uint16_t));
    for (const auto& [channel, block] : record.blocks) bytes += kBlockBookkeeping + block.size();
  }
  return bytes;
}

// The result is the upper limit for a delta's mask and the exact mask of a key record.
std::uint16_t LmvnRuntimeDecoder::allowedMask(bool dualPlane, bool hasGlyphDetail) {
  std::uint16_t mask = primaryDrive | tint | cellFlags | rainbowPhase;
  if (dualPlane) mask |= secondaryDrive | secondaryTint;
  if (hasGlyphDetail) mask |= glyphColor | presenceBevel;
  return mask;
}

// rainbowPhase falls to the default and gives 0, because it is stored once per frame; callers must
// size it themselves.
int LmvnRuntimeDecoder::bytesPerCell(std::uint16_t channel) {
  switch (channel) {
    case primaryDrive:
    case secondaryDrive:
    case cellFlags:
      return 1;
    case presenceBevel:
      return 2;
    case tint:
    case secondaryTint:
      return 3;
    case glyphColor:
      return 4;
    default:
      return 0;
  }
}

std::int64_t LmvnRuntimeDecoder::payloadCap(const Header& header, bool dualPlane, bool hasGlyphDetail) {
  // A byte per cell more than the channels hold, and the record head and rainbow phase of a
  // key frame: a generous bound on what honest frames take.
  const std::int64_t cellBytes = 6 + (dualPlane ? 4 : 0) + (hasGlyphDetail ? 6 : 0);
  // The 6 is primaryDrive 1, tint 3, cellFlags 1 and the spare byte. With both extras, 100 cells
  // give 100 × 16 + 9 = 1609 bytes a frame.
  const std::int64_t frameBytes = header.cellCount() * cellBytes + kRecordHeadBytes + 2;
  // Dividing the limit instead of multiplying first keeps a huge frame count from overflowing the
  // product below.
  if (header.frames > (kMaxPayloadBytes - kPayloadSlack) / frameBytes) return kMaxPayloadBytes;
  return std::min(frameBytes * header.frames + kPayloadSlack, kMaxPayloadBytes);
}

LmvnRuntimeDecoder::Result<LmvnRuntimeDecoder::Artifact> LmvnRuntimeDecoder::decodeRecords(QByteArrayView payload,
                                                                                           const Header& header,
                                                                                           bool dualPlane,
                                                                                           bool hasGlyphDetail) {
  const std::optional<QByteArray> inflated =
      LmvnZlibStream::unwrap(payload, payloadCap(header, dualPlane, hasGlyphDetail));
  if (!inflated) return Failure::invalid("payload.inflate");

  Artifact artifact;
  artifact.header = header;
  artifact.dualPlane = dualPlane;
  artifact.hasGlyphDetail = hasGlyphDetail;
  // Every record takes at least its head, so the payload bounds the count whatever "frames" says.
  artifact.records.reserve(
      static_cast<std::size_t>(std::min<std::int64_t>(header.frames, inflated->size() / kRecordHeadBytes)));
  RecordReader reader(*inflated, header.cellCount(), allowedMask(dualPlane, hasGlyphDetail));
  while (!reader.atEnd()) {
    // More records than frames cannot end well: stop before holding them all.
    if (static_cast<std::int64_t>(artifact.records.size()) == header.frames) {
      return Failure::invalid("frames.count");
    }
    Result<Record> record = reader.next();
    if (const Failure* failure = std::get_if<Failure>(&record)) return *failure;
    artifact.records.push_back(std::move(std::get<Record>(record)));
  }
  // Only too few records can fail here, as a surplus has already ended the loop.
  if (static_cast<std::int64_t>(artifact.records.size()) != header.frames) return Failure::invalid("frames.count");

  // Walks the key records and header.intra side by side. With intra 0, 30, a key record at frame
  // 20 meets the entry 30 and fails; a lone key record at 0 leaves an entry unused, which the
  // check after the loop catches.
  std::size_t keyFrame = 0;
  for (std::size_t frame = 0; frame < artifact.records.size(); ++frame) {
    if (artifact.records[frame].kind != Record::key) continue;
    if (keyFrame >= header.intra.size() || header.intra[keyFrame] != static_cast<std::int64_t>(frame)) {
      return Failure::invalid("header.intra");
    }
    ++keyFrame;
  }
  if (keyFrame != header.intra.size()) return Failure::invalid("header.intra");
  return artifact;
}

LmvnRuntimeDecoder::Result<LmvnRuntimeDecoder::Artifact> LmvnRuntimeDecoder::decode(QByteArrayView file) {
  if (file.size() > kMaxFileBytes) return Failure::invalid("container.length");
  // The size is tested first, since comparing the magic would read past the end of a shorter file.
  if (file.size() < kHeadBytes || !std::equal(std::begin(kMagic), std::end(kMagic), file.begin())) {
    return Failure::invalid("container.magic");
  }
  const std::uint8_t version = byteAt(file, 4);
  if (version == 0) return Failure::invalid("container.version");
  if (version >= 2) return Failure::unsupportedVersion(version);
  const std::uint8_t flags = byteAt(file, 5);
  if (flags > kMaxFlags) return Failure::invalid("container.flags");
  if (byteAt(file, 6) != 0 || byteAt(file, 7) != 0) return Failure::invalid("container.reserved");
  const std::uint32_t headerLength = u32At(file, 8);
  // The sum is taken in 64 bits so that it cannot wrap. It also guarantees that both slices below
  // stay inside the file, which sliced requires.
  if (headerLength > kMaxHeaderBytes || file.size() < kHeadBytes + std::int64_t{headerLength}) {
    return Failure::invalid("container.headerLength");
  }

  const std::optional<Json> json = parseLmvnHeaderText(file.sliced(kHeadBytes, headerLength));
  if (!json || !json->is_object()) return Failure::invalid("header.json");
  Result<Header> header = decodeHeader(*json);
  if (const Failure* failure = std::get_if<Failure>(&header)) return *failure;
  const Header& decoded = std::get<Header>(header);
  // Tested after the whole header has decoded, so a broken header is reported as broken and not as
  // unsupported.
  if (decoded.surfaceModel != 1) return Failure::unsupportedSurfaceModel(decoded.surfaceModel);

  // The payload has no length field of its own: it is everything after the header.
  return decodeRecords(file.sliced(kHeadBytes + headerLength), decoded, (flags & kDualPlaneFlag) != 0,
                       (flags & kGlyphDetailFlag) != 0);
}

}  // namespace lumivane
