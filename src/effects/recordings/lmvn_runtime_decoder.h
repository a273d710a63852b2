#pragma once

#include "platform/json.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// Reads a baked LED recording ("LMRT" container: a 12-byte head, a JSON header and a zlib
// stream of frame records) into memory. Everything is validated before an artifact is
// returned, so playback never meets a malformed record; every failure is a value, never an
// exception. Pure and stateless: safe from any thread.
struct LmvnRuntimeDecoder {
  // Whole files larger than this are refused before any other work.
  static constexpr std::int64_t kMaxFileBytes = std::int64_t{16} * 1024 * 1024;
  static constexpr std::int64_t kHeadBytes = 12;
  static constexpr std::uint32_t kMaxHeaderBytes = 65536;
  static constexpr std::int64_t kMaxCells = 65535;
  // Frames of one recording: over 36 minutes at 30 fps, over 4 at 240. Every record costs
  // memory of its own beyond its bytes, so the count is bounded apart from the payload.
  static constexpr std::int64_t kMaxFrames = 65536;
  // The inflated payload never grows past this, whatever the header claims: 64 key frames of
  // the largest grid with every channel, or hours of a board's worth of changes. The decoded
  // records hold about as many bytes again while the payload is read.
  static constexpr std::int64_t kMaxPayloadBytes = std::int64_t{64} * 1024 * 1024;

  // Container flag values.
  static constexpr std::uint8_t kDualPlaneFlag = 1;
  static constexpr std::uint8_t kGlyphDetailFlag = 2;

  // Channel bits of a record's mask. Every bit but the rainbow phase carries bytes per cell.
  enum Channel : std::uint16_t {
    primaryDrive = 1,
    secondaryDrive = 2,
    tint = 4,
    secondaryTint = 8,
    glyphColor = 16,
    presenceBevel = 32,
    cellFlags = 64,
    rainbowPhase = 128,  // one u16 for the whole record
  };
  static constexpr std::uint16_t kChannels[] = {primaryDrive, secondaryDrive, tint,      secondaryTint,
                                                glyphColor,   presenceBevel,  cellFlags, rainbowPhase};

  struct Header {
    std::int64_t version = 1;
    std::int64_t surfaceModel = 1;
    std::int64_t cols = 0;
    std::int64_t rows = 0;
    double pitch = 0;  // carried, not interpreted
    double aspectWidth = 0;
    double aspectHeight = 0;
    std::int64_t fps = 0;
    std::int64_t frames = 0;
    double duration = 0;  // seconds, within 0.001 of frames ÷ fps
    bool loop = false;    // wraps when true, holds the last frame when false
    std::int64_t look = 0;
    std::int64_t bg = 0;
    bool hideIdle = false;
    std::vector<std::int64_t> intra;  // key-frame positions: first 0, strictly increasing, each < frames

    std::int64_t cellCount() const { return cols * rows; }
    friend bool operator==(const Header&, const Header&) = default;
  };

  struct Record {
    enum Kind : std::uint8_t { key = 0, delta = 1 };

    std::uint8_t kind = key;
    std::uint16_t mask = 0;
    std::int64_t changed = 0;                    // cells covered: every cell for a key frame
    std::vector<std::uint16_t> idx;              // delta frames: the covered cells, strictly increasing
    std::map<std::uint16_t, QByteArray> blocks;  // per mask bit: its bytes, cell after cell

    friend bool operator==(const Record&, const Record&) = default;
  };

  struct Artifact {
    Header header;
    bool dualPlane = false;
    bool hasGlyphDetail = false;
    std::vector<Record> records;  // exactly header.frames, in frame order

    // The memory the artifact holds, its records' bookkeeping included (an estimate of the
    // allocator's share), for caches bounded in bytes.
    std::int64_t memoryBytes() const;

    friend bool operator==(const Artifact&, const Artifact&) = default;
  };

  struct Failure {
    enum class Kind { invalid, unsupportedVersion, unsupportedSurfaceModel };
    Kind kind = Kind::invalid;
    std::string code;        // invalid: the dotted code ("container.magic", "frame.idx", ...)
    std::int64_t value = 0;  // the unsupported version byte or surface model

    static Failure invalid(std::string code) { return {Kind::invalid, std::move(code), 0}; }
    static Failure unsupportedVersion(std::int64_t version) { return {Kind::unsupportedVersion, {}, version}; }
    static Failure unsupportedSurfaceModel(std::int64_t model) { return {Kind::unsupportedSurfaceModel, {}, model}; }
    friend bool operator==(const Failure&, const Failure&) = default;
  };

  template <class T>
  using Result = std::variant<T, Failure>;

  // The bytes of one file: its artifact, or the first check that fails.
  static Result<Artifact> decode(QByteArrayView file);
  // The header object: the first failing key's failure (invalid, in the order of the keys).
  static Result<Header> decodeHeader(const Json& object);
  // The payload after the header: its records checked against the header and the flags.
  static Result<Artifact> decodeRecords(QByteArrayView payload, const Header& header, bool dualPlane,
                                        bool hasGlyphDetail);

  // The channels a recording with these flags may carry; a key frame carries exactly these.
  static std::uint16_t allowedMask(bool dualPlane, bool hasGlyphDetail);
  // Bytes per cell of one channel bit (0 for the rainbow phase, which is per record).
  static int bytesPerCell(std::uint16_t channel);
  // The largest inflated payload a header allows: what its frames could hold plus 1 MiB, at
  // most kMaxPayloadBytes.
  static std::int64_t payloadCap(const Header& header, bool dualPlane, bool hasGlyphDetail);
};

}  // namespace lumivane
