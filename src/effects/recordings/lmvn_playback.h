#pragma once

#include "effects/recordings/lmvn_baked_cell.h"
#include "effects/recordings/lmvn_runtime_decoder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lumivane {

// A decoded recording brought to one frame at a time: a plane of cells that steps forward one
// record per frame and starts again from the nearest earlier key frame when time goes back.
// One per bound recording; not thread-safe.
class LmvnPlayback {
 public:
  explicit LmvnPlayback(std::shared_ptr<const LmvnRuntimeDecoder::Artifact> artifact);

  const LmvnRuntimeDecoder::Artifact& artifact() const { return *artifact_; }
  // cols × rows cells, row-major.
  const std::vector<LmvnBakedCell>& plane() const { return plane_; }
  std::uint16_t rainbowPhase() const { return rainbowPhase_; }
  // The frame the plane shows; -1 before the first seek.
  std::int64_t resolvedFrame() const { return resolvedFrame_; }
  // Records applied so far (a measure of seeking work).
  std::int64_t appliedRecordCount() const { return appliedRecordCount_; }

  // The frame shown at `seconds` (finite): floor(fps × t), wrapped into the frames when the
  // recording loops (negative times too), else held within them. Saturates rather than
  // overflows for a time far beyond the recording.
  std::int64_t frameIndex(double seconds) const;
  // Brings the plane to `frame` (clamped to the recording): forward by one record per frame,
  // or from the last key frame at or before it after a backward jump or on the first seek.
  void seek(std::int64_t frame);
  // Writes one record's channels into the cells it covers.
  void apply(const LmvnRuntimeDecoder::Record& record);

 private:
  std::shared_ptr<const LmvnRuntimeDecoder::Artifact> artifact_;
  std::vector<LmvnBakedCell> plane_;
  std::uint16_t rainbowPhase_ = 0;
  std::int64_t resolvedFrame_ = -1;
  std::int64_t appliedRecordCount_ = 0;
};

}  // namespace lumivane
