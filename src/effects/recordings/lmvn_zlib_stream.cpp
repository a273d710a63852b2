/*
 * Unpacks a zlib stream in two layers. unwrap checks the two leading bytes, passes the body to
 * inflateRaw, and compares the Adler-32 of what comes out with the four trailing bytes. The
 * checksum is computed here because zlib runs in raw mode and sees neither the wrapper nor its
 * trailer. A failure at any stage drops the partial output.
 */
#include "effects/recordings/lmvn_zlib_stream.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace lumivane {
namespace {

constexpr std::uint32_t kAdlerModulus = 65521;
// The longest run whose sums cannot overflow 32 bits before they are reduced.
constexpr qsizetype kAdlerRun = 5552;

// Ends the stream however inflation leaves.
struct InflateStream {
  z_stream z{};
  bool open = false;

  // Negative window bits select a bare DEFLATE body with the full 32 KiB window. When
  // initialisation fails, open stays false and the destructor has nothing to end.
  InflateStream() { open = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
  ~InflateStream() {
    if (open) inflateEnd(&z);
  }
  // A copy would share zlib's internal state, which would then be ended twice.
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
};

}  // namespace

void LmvnZlibStream::Adler32::update(QByteArrayView bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  qsizetype left = bytes.size();
  while (left > 0) {
    const qsizetype run = std::min(left, kAdlerRun);
    for (qsizetype i = 0; i < run; ++i) {
      a += data[i];
      b += a;
    }
    // Reducing once per run keeps the division out of the byte loop: 12000 bytes go as runs of
    // 5552, 5552 and 896.
    a %= kAdlerModulus;
    b %= kAdlerModulus;
    data += run;
    left -= run;
  }
}

std::optional<QByteArray> LmvnZlibStream::inflateRaw(QByteArrayView deflate, std::int64_t cap) {
  // zlib counts its input in 32-bit words; a recording is far smaller.
  if (deflate.size() > UINT_MAX || cap < 0) return std::nullopt;
  InflateStream stream;
  if (!stream.open) return std::nullopt;
  z_stream& z = stream.z;
  z.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(deflate.data()));
  z.avail_in = static_cast<uInt>(deflate.size());

  QByteArray output;
  QByteArray step(kInflateStepBytes, Qt::Uninitialized);
  for (;;) {
    // Output can overshoot the cap by at most one step: with a cap of 100000, the first 65536
    // bytes pass and a second full step, 131072 in all, is refused. The check after the loop
    // covers the step that ends the stream.
    if (output.size() > cap) return std::nullopt;
    z.next_out = reinterpret_cast<Bytef*>(step.data());
    z.avail_out = static_cast<uInt>(step.size());
    const int status = inflate(&z, Z_FINISH);
    const qsizetype produced = step.size() - static_cast<qsizetype>(z.avail_out);
    output.append(step.constData(), produced);
    if (status == Z_STREAM_END) break;
    // Z_BUF_ERROR with a full step only means the output needs another step; without one the
    // body ended before its last block.
    const bool needsMoreOutput = (status == Z_OK || status == Z_BUF_ERROR) && z.avail_out == 0;
    if (!needsMoreOutput) return std::nullopt;
  }
  if (output.size() > cap) return std::nullopt;
  return output;
}

std::optional<QByteArray> LmvnZlibStream::unwrap(QByteArrayView zlib, std::int64_t cap) {
  // Two header and four trailer bytes; anything shorter would give the slice below a negative
  // length.
  if (zlib.size() < 6) return std::nullopt;
  const auto cmf = static_cast<unsigned char>(zlib[0]);
  const auto flg = static_cast<unsigned char>(zlib[1]);
  const bool deflateMethod = (cmf & 0x0F) == 8;
  const bool windowFits = cmf < 0x80;
  const bool presetDictionary = (flg & 0x20) != 0;
  // For example, 0x78 0x9C gives 120 × 256 + 156 = 30876 = 31 × 996, which holds.
  const bool checkBitsHold = (cmf * 256 + flg) % 31 == 0;
  if (!deflateMethod || !windowFits || presetDictionary || !checkBitsHold) return std::nullopt;

  std::optional<QByteArray> output = inflateRaw(zlib.sliced(2, zlib.size() - 6), cap);
  if (!output) return std::nullopt;
  const auto* trailer = reinterpret_cast<const unsigned char*>(zlib.data() + zlib.size() - 4);
  const std::uint32_t expected = (std::uint32_t{trailer[0]} << 24) | (std::uint32_t{trailer[1]} << 16) |
                                 (std::uint32_t{trailer[2]} << 8) | std::uint32_t{trailer[3]};
  Adler32 checksum;
  checksum.update(*output);
  if (checksum.value() != expected) return std::nullopt;
  return output;
}

}  // namespace lumivane
