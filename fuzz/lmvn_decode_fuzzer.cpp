// Baked recordings on any bytes: decoding gives an artifact or a failure value, never throws
// or reads out of bounds, an artifact keeps the frame and payload bounds, and it plays: every
// record applies to the plane. Each input
// is read twice: as a file, and as a file whose payload is the records before compression
// (wrapped here), so that mutations reach the record checks behind the zlib checksum.
#include "effects/recordings/lmvn_playback.h"
#include "effects/recordings/lmvn_runtime_decoder.h"
#include "fuzz_support.h"
#include "support/lmrt_writer.h"

#include <memory>

namespace {

void decodeAndPlay(QByteArrayView file) {
  using namespace lumivane;
  auto result = LmvnRuntimeDecoder::decode(file);
  auto* artifact = std::get_if<LmvnRuntimeDecoder::Artifact>(&result);
  if (!artifact) return;
  const std::int64_t frames = artifact->header.frames;
  if (static_cast<std::int64_t>(artifact->records.size()) != frames) {
    lumivane::fuzz::finding("an artifact does not hold one record per frame");
  }
  if (frames > LmvnRuntimeDecoder::kMaxFrames) lumivane::fuzz::finding("an artifact holds more frames than allowed");
  std::int64_t blockBytes = 0;
  for (const auto& record : artifact->records) {
    for (const auto& [channel, block] : record.blocks) blockBytes += block.size();
  }
  if (blockBytes > LmvnRuntimeDecoder::kMaxPayloadBytes || artifact->memoryBytes() < blockBytes) {
    lumivane::fuzz::finding("an artifact's memory passes the payload bound or is undercounted");
  }
  LmvnPlayback playback(std::make_shared<const LmvnRuntimeDecoder::Artifact>(std::move(*artifact)));
  playback.seek(frames - 1);
  playback.seek(0);
  playback.seek(
      playback.frameIndex(0.5 * static_cast<double>(frames) / static_cast<double>(playback.artifact().header.fps)));
  if (playback.plane().size() != static_cast<std::size_t>(playback.artifact().header.cellCount())) {
    lumivane::fuzz::finding("the plane does not hold one cell per recorded cell");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const QByteArray input = fuzz::bytesOf(data, size);
  decodeAndPlay(input);

  if (input.size() < LmvnRuntimeDecoder::kHeadBytes) return 0;
  const auto headerLength =
      static_cast<qsizetype>(static_cast<std::uint32_t>(static_cast<std::uint8_t>(input[8])) |
                             (static_cast<std::uint32_t>(static_cast<std::uint8_t>(input[9])) << 8) |
                             (static_cast<std::uint32_t>(static_cast<std::uint8_t>(input[10])) << 16) |
                             (static_cast<std::uint32_t>(static_cast<std::uint8_t>(input[11])) << 24));
  if (headerLength > input.size() - LmvnRuntimeDecoder::kHeadBytes) return 0;
  const qsizetype payloadStart = LmvnRuntimeDecoder::kHeadBytes + headerLength;
  QByteArray wrapped = input.left(payloadStart);
  wrapped.append(testing::zlibCompressed(input.mid(payloadStart), 1));
  decodeAndPlay(wrapped);
  return 0;
}
