// A writer of baked LED recordings for tests, fuzzer seeds and benchmarks, made from the byte
// layout alone: a 12-byte head ("LMRT", version, flags, two reserved bytes, the header length
// as u32 little-endian), the JSON header and a zlib stream of frame records. Every field can be
// overridden to break the file where a test wants it broken. zlib comes with lumivane_effects.
#pragma once

#include "platform/json.h"

#include <QByteArray>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace lumivane::testing {

// Channel bits as the layout numbers them.
namespace lmrt {
inline constexpr std::uint16_t kDrive = 1;
inline constexpr std::uint16_t kDrive2 = 2;
inline constexpr std::uint16_t kTint = 4;
inline constexpr std::uint16_t kTint2 = 8;
inline constexpr std::uint16_t kGlyph = 16;
inline constexpr std::uint16_t kPresenceBevel = 32;
inline constexpr std::uint16_t kFlags = 64;
inline constexpr std::uint16_t kPhase = 128;
inline constexpr std::uint8_t kDualPlane = 1;
inline constexpr std::uint8_t kGlyphDetail = 2;

// The channels a file with these flags carries (every key frame carries all of them).
inline std::uint16_t channelsFor(std::uint8_t flags) {
  std::uint16_t mask = kDrive | kTint | kFlags | kPhase;
  if (flags & kDualPlane) mask |= kDrive2 | kTint2;
  if (flags & kGlyphDetail) mask |= kGlyph | kPresenceBevel;
  return mask;
}
}  // namespace lmrt

// What one cell of a frame holds, channel by channel.
struct LmrtCell {
  std::uint8_t drive = 0;
  std::uint8_t drive2 = 0;
  std::array<std::uint8_t, 3> tint{};
  std::array<std::uint8_t, 3> tint2{};
  std::array<std::uint8_t, 4> glyph{};
  std::array<std::uint8_t, 2> presenceBevel{};
  std::uint8_t flags = 0;
};

// One frame record as it is written: blocks in ascending bit order of their keys.
struct LmrtRecord {
  std::uint8_t kind = 0;  // 0 key, 1 delta
  std::uint16_t mask = 0;
  std::uint32_t changed = 0;
  std::vector<std::uint16_t> idx;  // written for delta frames only
  std::map<std::uint16_t, QByteArray> blocks;
};

inline void appendU16(QByteArray& out, std::uint16_t value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>(value >> 8));
}

inline void appendU32(QByteArray& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((value >> shift) & 0xFF));
}

// The bytes one cell gives a channel.
inline QByteArray lmrtCellBytes(const LmrtCell& cell, std::uint16_t channel) {
  const auto bytes = [](auto values) {
    QByteArray out;
    for (std::uint8_t v : values) out.append(static_cast<char>(v));
    return out;
  };
  switch (channel) {
    case lmrt::kDrive:
      return bytes(std::array{cell.drive});
    case lmrt::kDrive2:
      return bytes(std::array{cell.drive2});
    case lmrt::kTint:
      return bytes(cell.tint);
    case lmrt::kTint2:
      return bytes(cell.tint2);
    case lmrt::kGlyph:
      return bytes(cell.glyph);
    case lmrt::kPresenceBevel:
      return bytes(cell.presenceBevel);
    case lmrt::kFlags:
      return bytes(std::array{cell.flags});
    default:
      throw std::invalid_argument("not a per-cell channel");
  }
}

// A record covering `cells` (each with its index; ignored for a key frame), with a block for
// every bit of `mask`.
inline LmrtRecord lmrtRecord(std::uint8_t kind, std::uint16_t mask,
                             const std::vector<std::pair<std::uint16_t, LmrtCell>>& cells, std::uint16_t phase = 0) {
  LmrtRecord record;
  record.kind = kind;
  record.mask = mask;
  record.changed = static_cast<std::uint32_t>(cells.size());
  for (std::uint16_t bit = 1; bit <= lmrt::kPhase; bit = static_cast<std::uint16_t>(bit << 1)) {
    if (!(mask & bit)) continue;
    QByteArray block;
    if (bit == lmrt::kPhase) {
      appendU16(block, phase);
    } else {
      for (const auto& entry : cells) block.append(lmrtCellBytes(entry.second, bit));
    }
    record.blocks[bit] = block;
  }
  if (kind == 1) {
    for (const auto& entry : cells) record.idx.push_back(entry.first);
  }
  return record;
}

// A key frame of every cell, in cell order, with all the channels of `flags`.
inline LmrtRecord lmrtKeyFrame(std::uint8_t flags, const std::vector<LmrtCell>& cells, std::uint16_t phase = 0) {
  std::vector<std::pair<std::uint16_t, LmrtCell>> indexed;
  for (std::size_t i = 0; i < cells.size(); ++i) indexed.emplace_back(static_cast<std::uint16_t>(i), cells[i]);
  return lmrtRecord(0, lmrt::channelsFor(flags), indexed, phase);
}

// A delta frame of the given cells.
inline LmrtRecord lmrtDeltaFrame(std::uint16_t mask, const std::vector<std::pair<std::uint16_t, LmrtCell>>& cells,
                                 std::uint16_t phase = 0) {
  return lmrtRecord(1, mask, cells, phase);
}

inline QByteArray lmrtRecordBytes(const LmrtRecord& record) {
  QByteArray out;
  out.append(static_cast<char>(record.kind));
  appendU16(out, record.mask);
  appendU32(out, record.changed);
  if (record.kind == 1) {
    for (std::uint16_t index : record.idx) appendU16(out, index);
  }
  for (const auto& [bit, block] : record.blocks) out.append(block);
  return out;
}

// A zlib stream of `raw` as zlib itself writes it.
inline QByteArray zlibCompressed(const QByteArray& raw, int level = Z_DEFAULT_COMPRESSION) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  QByteArray out(static_cast<qsizetype>(size), '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                static_cast<uLong>(raw.size()), level) != Z_OK) {
    throw std::runtime_error("compress2 failed");
  }
  out.resize(static_cast<qsizetype>(size));
  return out;
}

// A complete header; tests change or remove keys as they need.
inline Json lmrtHeader(std::int64_t cols, std::int64_t rows, std::int64_t fps, std::int64_t frames,
                       std::vector<std::int64_t> intra, bool loop = true) {
  return Json{{"v", 1},
              {"surfaceModel", 1},
              {"cols", cols},
              {"rows", rows},
              {"pitch", 6.0},
              {"aspect", Json::array({16, 9})},
              {"fps", fps},
              {"frames", frames},
              {"duration", static_cast<double>(frames) / static_cast<double>(fps)},
              {"loop", loop},
              {"look", 0},
              {"bg", 0},
              {"hideIdle", false},
              {"intra", intra}};
}

// A whole file. By default everything is consistent: the header length fits the header text,
// and the payload is the zlib stream of the records.
struct LmrtFile {
  QByteArray magic = "LMRT";
  std::uint8_t version = 1;
  std::uint8_t flags = 0;
  std::array<std::uint8_t, 2> reserved{};
  Json header;
  std::optional<QByteArray> headerText;       // instead of the header's JSON text
  std::optional<std::uint32_t> headerLength;  // instead of the header text's length
  std::vector<LmrtRecord> records;
  std::optional<QByteArray> inflated;  // instead of the records' bytes
  int level = Z_DEFAULT_COMPRESSION;
  std::optional<std::uint8_t> cmf;  // instead of zlib's own first two bytes
  std::optional<std::uint8_t> flg;
  std::uint32_t adlerFlip = 0;        // bits flipped in the trailer
  std::optional<QByteArray> payload;  // instead of the whole zlib stream

  QByteArray inflatedBytes() const {
    if (inflated) return *inflated;
    QByteArray raw;
    for (const LmrtRecord& record : records) raw.append(lmrtRecordBytes(record));
    return raw;
  }

  QByteArray zlibStream() const {
    if (payload) return *payload;
    QByteArray stream = zlibCompressed(inflatedBytes(), level);
    if (cmf) stream[0] = static_cast<char>(*cmf);
    if (flg) stream[1] = static_cast<char>(*flg);
    for (int i = 0; i < 4; ++i) {
      stream[stream.size() - 4 + i] ^= static_cast<char>((adlerFlip >> (24 - 8 * i)) & 0xFF);
    }
    return stream;
  }

  QByteArray bytes() const {
    const QByteArray text = headerText ? *headerText : QByteArray::fromStdString(header.dump());
    QByteArray out = magic;
    out.append(static_cast<char>(version));
    out.append(static_cast<char>(flags));
    out.append(static_cast<char>(reserved[0]));
    out.append(static_cast<char>(reserved[1]));
    appendU32(out, headerLength.value_or(static_cast<std::uint32_t>(text.size())));
    out.append(text);
    out.append(zlibStream());
    return out;
  }
};

// A consistent recording of `records` over a cols × rows grid: its key frames listed in the
// header.
inline LmrtFile lmrtRecording(std::int64_t cols, std::int64_t rows, std::int64_t fps, std::uint8_t flags,
                              std::vector<LmrtRecord> records, bool loop = true) {
  std::vector<std::int64_t> intra;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].kind == 0) intra.push_back(static_cast<std::int64_t>(i));
  }
  LmrtFile file;
  file.flags = flags;
  file.header = lmrtHeader(cols, rows, fps, static_cast<std::int64_t>(records.size()), intra, loop);
  file.records = std::move(records);
  return file;
}

}  // namespace lumivane::testing
