// The fields that sticker and symbol definitions read and write alike.
#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "platform/json.h"
#include "stickers/symbols/symbol_motion.h"

#include <optional>
#include <string>
#include <vector>

namespace lumivane::definition_fields {

// "publishedAt" when present: a string the publication-time check accepts, kept as written.
// Throws DecodingError ("publishedAt must be a UTC ISO 8601 timestamp" for a bad text).
std::optional<std::string> readPublishedAt(const Json& object);

struct Motions {
  std::vector<SymbolMotion> supported;
  SymbolMotion defaultMotion = SymbolMotion::none;
};

// "motions" (none when absent) and "defaultMotion" (the first motion when absent), which must
// be one of them; so a definition without motions never reads. Throws DecodingError.
Motions readMotions(const Json& object);

// "opticalInsets": exactly four numbers give top, left, bottom, right; absent or another count
// gives zero insets. A value that is not an array of numbers throws DecodingError.
FrameEdgeInsets readOpticalInsets(const Json& object);

// Writes "motions" and "defaultMotion".
void writeMotions(Json& json, const std::vector<SymbolMotion>& supported, SymbolMotion defaultMotion);

// Writes "opticalInsets" only when one of them is not zero.
void writeOpticalInsets(Json& json, const FrameEdgeInsets& insets);

}  // namespace lumivane::definition_fields
