// Whole sticker assets on any JSON. The reader gives an asset or throws StickerError or
// DecodingError (any other exception escapes and counts as a crash). An asset whose numbers are
// all finite (JSON has no other) is written, read back equal to itself with its view box
// standardised, written again to the same text, and keeps its content hash.
#include "fuzz_support.h"
#include "model/json/decoding_error.h"
#include "stickers/assets/sticker_asset.h"
#include "stickers/assets/sticker_error.h"

#include <cmath>

namespace {

bool allNumbersFinite(const lumivane::Json& json) {
  if (json.is_number_float()) return std::isfinite(json.get<double>());
  if (json.is_array() || json.is_object()) {
    for (const auto& item : json) {
      if (!allNumbersFinite(item)) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto json = fuzz::jsonOf(data, size);
  if (!json) return 0;
  std::optional<StickerAsset> asset;
  try {
    asset = StickerAsset::fromJson(*json);
  } catch (const StickerError&) {
    return 0;
  } catch (const DecodingError&) {
    return 0;
  }
  const auto hash = asset->contentHash();
  const Json written = asset->toJson();
  if (!allNumbersFinite(written)) return 0;
  const StickerAsset reread = StickerAsset::fromJson(written);
  StickerAsset standardised = *asset;
  standardised.viewBox = asset->viewBox.standardized();
  if (!(reread == standardised)) fuzz::finding("a sticker asset reads back otherwise than it was written");
  if (reread.toJson() != written) fuzz::finding("a sticker asset is written differently the second time");
  if (reread.contentHash() != hash) fuzz::finding("a sticker asset's content hash changes when it is written back");
  return 0;
}
