/*
 * Rebuilds a frame by replaying records over a plane of cells. frameIndex turns a time into an
 * index without touching any state; seek picks the first record needed and passes each one up to
 * the target to apply. A record overwrites only the channels and cells it carries, so the plane is
 * right only when every record since a key frame has been applied in order.
 */
#include "effects/recordings/lmvn_playback.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lumivane {
namespace {

using Decoder = LmvnRuntimeDecoder;

// 2^63: the first double beyond the 64-bit integers.
constexpr double kIntegerLimit = 9223372036854775808.0;

// Converting a double outside the 64-bit range to an integer is undefined, so both limits are
// tested first. The negated comparison sends NaN to the minimum.
std::int64_t saturatingFloor(double value) {
  const double floored = std::floor(value);
  if (!(floored > -kIntegerLimit)) return std::numeric_limits<std::int64_t>::min();
  if (!(floored < kIntegerLimit)) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(floored);
}

}  // namespace

LmvnPlayback::LmvnPlayback(std::shared_ptr<const LmvnRuntimeDecoder::Artifact> artifact)
    : artifact_(std::move(artifact)), plane_(static_cast<std::size_t>(artifact_->header.cellCount())) {}

std::int64_t LmvnPlayback::frameIndex(double seconds) const {
  const Decoder::Header& header = artifact_->header;
  const std::int64_t index = saturatingFloor(static_cast<double>(header.fps) * seconds);
  // A C++ remainder takes the sign of the dividend: with 10 frames, index -3 gives -3, and adding
  // 10 before the second remainder gives 7.
  if (header.loop) return (index % header.frames + header.frames) % header.frames;
  return std::clamp<std::int64_t>(index, 0, header.frames - 1);
}

void LmvnPlayback::seek(std::int64_t frame) {
  const Decoder::Header& header = artifact_->header;
  const std::int64_t target = std::clamp<std::int64_t>(frame, 0, header.frames - 1);
  if (target == resolvedFrame_) return;
  std::int64_t start = resolvedFrame_ + 1;
  if (resolvedFrame_ < 0 || resolvedFrame_ > target) {
    // The last key frame at or before the target; intra[0] is 0, so there is always one.
    const auto after = std::upper_bound(header.intra.begin(), header.intra.end(), target);
    // With key frames at 0, 30 and 60 and a target of 45, upper_bound finds 60 and the step back
    // gives 30.
    start = *std::prev(after);
    std::fill(plane_.begin(), plane_.end(), LmvnBakedCell{});
    rainbowPhase_ = 0;
  }
  for (std::int64_t i = start; i <= target; ++i) apply(artifact_->records[static_cast<std::size_t>(i)]);
  resolvedFrame_ = target;
}

void LmvnPlayback::apply(const LmvnRuntimeDecoder::Record& record) {
  ++appliedRecordCount_;
  auto* cells = reinterpret_cast<std::uint8_t*>(plane_.data());
  const bool isKey = record.kind == Decoder::Record::key;
  for (const auto& [channel, block] : record.blocks) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(block.constData());
    if (channel == Decoder::rainbowPhase) {
      // The low byte comes first: 0x34, 0x12 gives 0x1234.
      rainbowPhase_ = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
      continue;
    }
    const auto n = static_cast<std::size_t>(Decoder::bytesPerCell(channel));
    const std::size_t offset = LmvnBakedCell::offsetOf(channel);
    const auto covered = static_cast<std::size_t>(record.changed);
    for (std::size_t j = 0; j < covered; ++j) {
      // A key record has no index list and covers the cells from 0 on. For a delta with idx {2,
      // 9}, the second tint triple lands at byte 9 × 16 + 2 = 146 of the plane.
      const std::size_t cell = isKey ? j : record.idx[j];
      std::memcpy(cells + cell * sizeof(LmvnBakedCell) + offset, bytes + j * n, n);
    }
  }
}

}  // namespace lumivane
