/*
 * Resolves text direction with ICU in two steps: an embedding level for each UTF-16 unit of a
 * line, then the visual order of runs from one level per run. Input too long for ICU's 32-bit
 * lengths falls back to left-to-right: zero levels, or runs in their given order.
 */
#include "text/bidi_runs.h"

#include <unicode/ubidi.h>

#include <limits>
#include <memory>
#include <numeric>

namespace lumivane {
namespace {

struct BidiCloser {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

}  // namespace

std::vector<std::uint8_t> bidiLevels(QStringView line) {
  std::vector<std::uint8_t> levels(static_cast<std::size_t>(line.size()), 0);
  if (line.isEmpty() || line.size() > std::numeric_limits<int32_t>::max()) return levels;
  const auto length = static_cast<int32_t>(line.size());
  UErrorCode error = U_ZERO_ERROR;
  const std::unique_ptr<UBiDi, BidiCloser> bidi(ubidi_openSized(length, 0, &error));
  if (U_FAILURE(error)) return levels;
  // ICU keeps a pointer to the text until the object is closed; `line` outlives it here.
  ubidi_setPara(bidi.get(), reinterpret_cast<const UChar*>(line.utf16()), length, UBIDI_DEFAULT_LTR, nullptr, &error);
  if (U_FAILURE(error)) return levels;
  const UBiDiLevel* resolved = ubidi_getLevels(bidi.get(), &error);
  if (U_FAILURE(error) || resolved == nullptr) return levels;
  // The resolved array belongs to the ICU object, so it is copied before that object closes on
  // return.
  levels.assign(resolved, resolved + length);
  return levels;
}

// Entry i is the logical index of the run drawn at place i from the left: levels {0, 1, 1, 0} give
// {0, 2, 1, 3}.
std::vector<std::size_t> visualRunOrder(const std::vector<std::uint8_t>& runLevels) {
  std::vector<std::size_t> order(runLevels.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (runLevels.empty() || runLevels.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    return order;
  }
  std::vector<int32_t> visualToLogical(runLevels.size());
  ubidi_reorderVisual(runLevels.data(), static_cast<int32_t>(runLevels.size()), visualToLogical.data());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::size_t>(visualToLogical[i]);
  return order;
}

}  // namespace lumivane
