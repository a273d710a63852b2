#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace lumivane {

// The zlib (RFC 1950) wrapping of a recording's payload. Bounded: inflation stops as soon as
// its output passes the caller's cap, so a small file cannot expand into an unbounded
// allocation. Stateless and safe from any thread.
struct LmvnZlibStream {
  // Output of one inflation step; the cap is checked between steps.
  static constexpr qsizetype kInflateStepBytes = 64 * 1024;

  // The running Adler-32 of RFC 1950: `a` starts at 1, `b` at 0, both modulo 65521.
  struct Adler32 {
    std::uint32_t a = 1;
    std::uint32_t b = 0;

    void update(QByteArrayView bytes);
    std::uint32_t value() const { return (b << 16) | a; }
  };

  // The uncompressed bytes of a zlib stream: CMF (DEFLATE, window of at most 32 KiB), FLG (no
  // preset dictionary, CMF × 256 + FLG a multiple of 31), a raw DEFLATE body and the big-endian
  // Adler-32 of the output. Nothing on any failure, or when the output exceeds `cap` bytes.
  static std::optional<QByteArray> unwrap(QByteArrayView zlib, std::int64_t cap);
  // The output of a raw DEFLATE body (RFC 1951), or nothing when it is not one, ends early or
  // exceeds `cap` bytes.
  static std::optional<QByteArray> inflateRaw(QByteArrayView deflate, std::int64_t cap);
};

}  // namespace lumivane
