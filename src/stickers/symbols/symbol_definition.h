#pragma once

#include "model/catalogs/frame_descriptor.h"
#include "model/look/color_mode.h"
#include "platform/json.h"
#include "stickers/svg/sticker_view_box.h"
#include "stickers/symbols/symbol_category.h"
#include "stickers/symbols/symbol_definition_path.h"
#include "stickers/symbols/symbol_motion.h"

#include <QPainterPath>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumivane {

// A small vector glyph a scene can place: its paths over a view box, the motions it supports,
// its default tint and the insets that trim the view box to what the eye sees.
struct SymbolDefinition {
  std::string id;
  SymbolCategory category = SymbolCategory::reactions;
  StickerViewBox viewBox;  // as read, not standardized
  std::vector<SymbolDefinitionPath> paths;
  std::vector<SymbolMotion> supportedMotions;
  SymbolMotion defaultMotion = SymbolMotion::none;
  ColorMode defaultColorMode = ColorMode::named(ColorMode::Kind::white);
  FrameEdgeInsets opticalInsets;
  std::optional<std::string> publishedAt;  // as written, once it passed the timestamp check

  // Lenient: other keys are ignored. In order: "publishedAt"; "id" and "category" required;
  // "viewBox" exactly four numbers (absent too: "viewBox must be [x,y,w,h]"); "paths" (none),
  // each object's "d" (empty) and "rule" ("evenOdd", anything else winding), unparsed;
  // "motions" and "defaultMotion"; "tint" (white, also for a text that is no colour mode);
  // "opticalInsets". A value of the wrong JSON type throws too. Throws DecodingError.
  static SymbolDefinition fromJson(const Json& json);
  // "publishedAt" when present, "id", "category", "viewBox" standardized, "paths", "motions",
  // "defaultMotion", "tint", "opticalInsets" unless all zero.
  Json toJson() const;

  // "LSBA", version 1, the standardized view box, then each path's rule and parsed ops. None
  // when a path's data does not read. The tint, motions, insets, category, id and timestamp
  // are left out.
  std::optional<std::vector<std::uint8_t>> canonicalEncoding() const;
  // The SHA-256 of the canonical encoding, 64 lower-case hexadecimal digits; none without one.
  // Computed afresh on every call.
  std::optional<std::string> contentHash() const;

  // None stays none; a supported request is played; any other plays the default motion.
  SymbolMotion effectiveMotion(SymbolMotion requested) const;

  // The paths whose data reads, in order, each carrying its fill rule.
  std::vector<QPainterPath> fillPaths() const;

  // The glyph bitmap's size for a target of `width` × `height` pixels: the content (the view
  // box less the insets, standardized; the whole view box when that has no width or height)
  // fitted into half the target, floored, at least 2 × 2.
  std::pair<double, double> rasterSize(double width, double height) const;

  friend bool operator==(const SymbolDefinition&, const SymbolDefinition&) = default;
};

// The symbols scenes may show, in order: lookups take the first match.
struct SymbolCatalog {
  std::vector<SymbolDefinition> symbols;

  // The first symbol with this id; null when there is none.
  const SymbolDefinition* definition(std::string_view id) const;
  // With a hash, the first symbol with this id whose computed hash equals it; when none does
  // (or without a hash), the first with this id, so a changed drawing never hides a symbol.
  const SymbolDefinition* definition(std::string_view id, const std::optional<std::string>& contentHash) const;

  friend bool operator==(const SymbolCatalog&, const SymbolCatalog&) = default;
};

// What a symbol object of a scene holds: which symbol, the motion asked for, a seed that keeps
// copies from moving in step, and optionally the content hash of the exact drawing meant.
struct SymbolObjectRef {
  std::string symbolID;
  SymbolMotion motion = SymbolMotion::none;
  std::uint32_t motionPhaseSeed = 0;
  std::optional<std::string> contentHash;

  // Lenient: other keys are ignored. "symbolID", "motion" and "motionPhaseSeed" (0...2^32 − 1)
  // required, "contentHash" optional. Throws DecodingError.
  static SymbolObjectRef fromJson(const Json& json);
  // "symbolID", "motion", "motionPhaseSeed", then "contentHash" when present.
  Json toJson() const;

  friend bool operator==(const SymbolObjectRef&, const SymbolObjectRef&) = default;
};

}  // namespace lumivane
