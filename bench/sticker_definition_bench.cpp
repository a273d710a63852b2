// Stickers at their limits: validating and hashing an asset of 1024 path ops, and one whose
// canonical encoding is just under 96 KiB (23 indexed frames of 64 × 64 cells); a symbol glyph
// at a 512 × 512 target from a warm cache against one drawn afresh.

#include "stickers/assets/sticker_asset.h"
#include "stickers/symbols/symbol_definition.h"
#include "stickers/symbols/symbol_glyph_cache.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

Json assetWithLayer(const Json& layer) {
  return {{"id", "limit"},
          {"viewBox", {0, 0, 64, 64}},
          {"palette", {{"primary", "p"}, {"slots", {{{"id", "p"}, {"paint", {{"kind", "rainbow"}}}}}}}},
          {"layers", {layer}}};
}

// 16 paths of 64 ops each: a move and 63 lines around a circle-like zigzag.
StickerAsset manyOps() {
  Json paths = Json::array();
  for (int p = 0; p < 16; ++p) {
    std::string d = "M0 0";
    for (int i = 1; i < 64; ++i) d += " L" + std::to_string((i * 7 + p) % 64) + " " + std::to_string((i * 13) % 64);
    paths.push_back({{"d", d}});
  }
  return StickerAsset::fromJson(assetWithLayer({{"id", "v"}, {"kind", "vector"}, {"slot", "p"}, {"paths", paths}}));
}

StickerAsset manyBytes() {
  Json frames = Json::array();
  std::vector<int> cells(4096);
  for (int i = 0; i < 4096; ++i) cells[static_cast<std::size_t>(i)] = i % 3 == 0 ? 255 : 0;
  for (int i = 0; i < 23; ++i) frames.push_back({{"cols", 64}, {"rows", 64}, {"hold", 1}, {"cells", cells}});
  return StickerAsset::fromJson(assetWithLayer({{"id", "g"}, {"kind", "indexed"}, {"frames", frames}}));
}

void validateAndHash(benchmark::State& state, const StickerAsset& asset) {
  for (auto _ : state) {
    asset.validate();
    benchmark::DoNotOptimize(asset.contentHash());
  }
}

void BM_ValidateAndHash1024Ops(benchmark::State& state) { validateAndHash(state, manyOps()); }
void BM_ValidateAndHash96KiB(benchmark::State& state) { validateAndHash(state, manyBytes()); }

SymbolDefinition heart() {
  SymbolDefinition definition;
  definition.id = "heart";
  definition.viewBox = {0, 0, 24, 24};
  definition.paths = {
      {"M12 21 C5 15 2 11 2 7 C2 4 4 2 7 2 C9 2 11 3 12 5 C13 3 15 2 17 2 C20 2 22 4 22 7 "
       "C22 11 19 15 12 21 Z",
       SymbolDefinitionPath::Rule::winding}};
  return definition;
}

void BM_GlyphCacheHit512(benchmark::State& state) {
  const SymbolDefinition definition = heart();
  SymbolGlyphCache cache;
  cache.mask(definition, 512, 512);
  for (auto _ : state) benchmark::DoNotOptimize(cache.mask(definition, 512, 512));
}

void BM_GlyphCacheMiss512(benchmark::State& state) {
  const SymbolDefinition definition = heart();
  for (auto _ : state) {
    SymbolGlyphCache cache;
    benchmark::DoNotOptimize(cache.mask(definition, 512, 512));
  }
}

BENCHMARK(BM_ValidateAndHash1024Ops);
BENCHMARK(BM_ValidateAndHash96KiB);
BENCHMARK(BM_GlyphCacheHit512);
BENCHMARK(BM_GlyphCacheMiss512);

}  // namespace
}  // namespace lumivane

BENCHMARK_MAIN();
