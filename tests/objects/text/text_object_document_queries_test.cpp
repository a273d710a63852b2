/*
 * Checks three questions asked of a text document: whether an object can be drawn, whether the
 * document is static over a timeline, and whether something in it moves at a given time under a
 * motion policy. Motion can come from animated paint, from a symbol's or sticker's resolved
 * motion, or from a sticker's own animated asset. Sticker answers depend on how the catalogue, the
 * imported stickers and the set-aside keys are combined, so the later tests vary those sources
 * around one reference.
 */
#include "objects/text/text_object_document.h"

#include "objects/object_scene_fixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumivane {
namespace {

using namespace object_fixtures;
using Policy = SymbolMotionPolicy;
using Motion = SymbolMotion;

// Stickers, symbols and set-aside entries keep their defaults; tests that need them fill them in
// afterwards.
TextObjectDocument documentOf(std::vector<TextObject> objects) {
  TextObjectDocument document;
  document.objects = std::move(objects);
  return document;
}

TEST(TextObjectDocumentQueriesTest, DrawableObjects) {
  GeneratedImageReference image = imageRef("a", 4, 2);
  GeneratedImageReference noWidth = image;
  noWidth.pixelWidth = 0;
  struct Case {
    TextObject::Content content;
    bool drawable;
  };
  // Drawability is decided from the content: text needs a character that is not whitespace, an
  // image needs an ID and a nonzero width, and a symbol or sticker needs an ID.
  const Case cases[] = {
      {QStringLiteral("Hi"), true},
      {QStringLiteral(" \n\t "), false},
      {image, true},
      {noWidth, false},
      {imageRef("", 4, 2), false},
      {symbolRef("heart"), true},
      {SymbolObjectRef{}, false},
      {stickerRef("ring"), true},
      {StickerObjectRef{}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(object(1, cases[i].content).isDrawable(), cases[i].drawable) << i;
  }
}

TEST(TextObjectDocumentQueriesTest, StaticDocuments) {
  // The window is overwritten after building, so key count and visibility vary independently.
  const auto text = [](int keys, double start, double end) {
    TextObject result = object(1, QStringLiteral("Hi"), keys);
    result.visibleStart = start;
    result.visibleEnd = end;
    return result;
  };
  struct Case {
    const char* name;
    TextObject object;
    bool isStatic;
  };
  // Static means at most one key and a window that matches 0 to 5 within a tiny tolerance: 1e-16
  // is below 2^-52 (about 2.2e-16) and passes, 0.5 does not. An end at the largest double is not
  // the timeline's end, so it fails as well. Objects that draw nothing cannot change the picture,
  // so their extra keys are ignored.
  const Case cases[] = {
      {"one key over the timeline", text(1, 0, 5), true},
      {"within 2^-52", text(1, 1e-16, 5), true},
      {"two keys", text(2, 0, 5), false},
      {"late start", text(1, 0.5, 5), false},
      {"open end", text(1, 0, std::numeric_limits<double>::max()), false},
      {"blank text with two keys", object(1, QStringLiteral("  \n "), 2), true},
      {"image without width", object(1, imageRef("a", 0, 2), 3), true},
  };
  for (const Case& c : cases) EXPECT_EQ(documentOf({c.object}).isStatic(5), c.isStatic) << c.name;
  EXPECT_TRUE(documentOf({}).isStatic(5));
}

TEST(TextObjectDocumentQueriesTest, AnimatedPaintMovesUnderAnyPolicyWhileVisible) {
  TextObject rainbow = object(1, QStringLiteral("Hi"));
  rainbow.textPaint = TextPaint{TextPaint::Solid{ColorMode::named(ColorMode::Kind::rainbow)}};
  // The window includes both ends: times 1 and 2 count as moving, 2.5 does not.
  rainbow.visibleStart = 1;
  rainbow.visibleEnd = 2;
  TextObject still = rainbow;
  // A character rainbow with its flag off varies by character but not over time.
  still.textPaint = TextPaint{TextPaint::CharacterRainbow{false}};
  TextObject blank = rainbow;
  blank.content = QStringLiteral("  ");

  const SymbolCatalog noSymbols;
  const StickerCatalog noStickers;
  // Paint motion is not subject to the policy, so even still must report it.
  for (const Policy policy : {Policy::full, Policy::subtle, Policy::still}) {
    EXPECT_TRUE(documentOf({rainbow}).hasSymbolOrStickerMotion(noSymbols, noStickers, policy, 1));
    EXPECT_TRUE(documentOf({rainbow}).hasSymbolOrStickerMotion(noSymbols, noStickers, policy, 2));
    EXPECT_FALSE(documentOf({rainbow}).hasSymbolOrStickerMotion(noSymbols, noStickers, policy, 2.5));
    EXPECT_FALSE(documentOf({still}).hasSymbolOrStickerMotion(noSymbols, noStickers, policy, 1.5));
    EXPECT_FALSE(documentOf({blank}).hasSymbolOrStickerMotion(noSymbols, noStickers, policy, 1.5));
  }
}

TEST(TextObjectDocumentQueriesTest, SymbolMotion) {
  // The heart supports blink and falls back to pulse; the dot supports nothing and falls back to
  // none. A request is played if supported, otherwise replaced by the default, so orbit on the
  // heart becomes pulse and orbit on the dot becomes none.
  const SymbolCatalog symbols{{symbol("heart", {Motion::blink}, Motion::pulse), symbol("dot", {}, Motion::none)}};
  struct Case {
    const char* id;
    Motion requested;
    Policy policy;
    bool moves;
  };
  const Case cases[] = {
      {"heart", Motion::none, Policy::full, false},    // none is never played
      {"heart", Motion::blink, Policy::subtle, true},  // supported
      {"heart", Motion::orbit, Policy::full, true},    // unsupported: the default pulse plays
      {"heart", Motion::blink, Policy::still, false},  // the policy stills every symbol
      {"dot", Motion::orbit, Policy::full, false},     // default none
      {"ghost", Motion::pulse, Policy::full, false},   // not in the catalogue
  };
  for (const Case& c : cases) {
    const auto document = documentOf({object(1, symbolRef(c.id, c.requested))});
    EXPECT_EQ(document.hasSymbolOrStickerMotion(symbols, {}, c.policy, 0), c.moves) << c.id << " " << int(c.requested);
  }
}

TEST(TextObjectDocumentQueriesTest, StickerMotionAndAnimation) {
  // Stickers have no default motion of their own here: an unsupported request takes the first
  // supported one, so orbit on the ring becomes bounce, and with an empty list nothing plays.
  const StickerDefinition still = sticker(sticker_fixtures::kStillVector, "ring", {Motion::bounce});
  StickerDefinition quiet = still;
  quiet.id = "quiet";
  quiet.supportedMotions = {};
  // With no supported motions, any movement of this sticker has to come from its asset.
  StickerDefinition oneTrack = sticker(sticker_fixtures::kAnimatedIndexed, "blink", {});
  StickerDefinition noTracks = sticker(sticker_fixtures::kEveryParameter, "dancer", {});
  noTracks.asset.animation->tracks.clear();  // vector frames alone do not animate
  // The hash covers the asset, so it is recomputed after the tracks are removed and the reference
  // below carries the new value.
  noTracks.contentHash = *noTracks.asset.contentHash();
  const StickerCatalog catalog{{still, quiet, oneTrack, noTracks}};

  struct Case {
    const char* name;
    StickerObjectRef ref;
    Policy policy;
    bool moves;
  };
  // Asset animation and named motion are separate routes. The asset is consulted when the
  // reference has a hash, while a named motion also resolves by ID without one. A hash that is
  // given must match: "ff" is not the ring's, so even its supported bounce is not found.
  const Case cases[] = {
      {"unsupported request plays the first supported", stickerRef("ring", Motion::orbit), Policy::subtle, true},
      {"none stays none", stickerRef("ring", Motion::none), Policy::full, false},
      {"nothing supported", stickerRef("quiet", Motion::pulse), Policy::full, false},
      {"animated asset moves without a motion", stickerRef("blink", SymbolMotion::none, oneTrack.contentHash),
       Policy::full, true},
      {"the asset counts only with a hash", stickerRef("blink"), Policy::full, false},
      {"zero tracks and vector frames", stickerRef("dancer", SymbolMotion::none, noTracks.contentHash), Policy::full,
       false},
      {"still policy", stickerRef("blink", Motion::pulse, oneTrack.contentHash), Policy::still, false},
      {"another hash finds no motion", stickerRef("ring", Motion::bounce, "ff"), Policy::full, false},
      {"unknown sticker", stickerRef("ghost", Motion::bounce), Policy::full, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(documentOf({object(1, c.ref)}).hasSymbolOrStickerMotion({}, catalog, c.policy, 0), c.moves) << c.name;
  }
}

TEST(TextObjectDocumentQueriesTest, ImportedAndSetAsideStickers) {
  const StickerDefinition animated = sticker(sticker_fixtures::kAnimatedIndexed, "blink", {});
  // The motion is none and the sticker supports none, so a true result can only come from the
  // animated asset.
  const StickerObjectRef ref = stickerRef("blink", SymbolMotion::none, animated.contentHash);
  auto document = documentOf({object(1, ref)});

  // Imported only: found under its key.
  document.importedStickers = {{keyOf(animated), animated}};
  // Both catalogues are empty, which leaves the import as the sole source.
  EXPECT_TRUE(document.hasSymbolOrStickerMotion({}, {}, Policy::full, 0));

  // Set aside: not looked up by hash, even though the catalogue has it...
  document.importedStickers.clear();
  // An entry under this key blocks the asset lookup before the catalogue is asked.
  document.unavailableStickerAssets = {{keyOf(animated), StickerAssetUnavailability::invalid}};
  EXPECT_FALSE(document.hasSymbolOrStickerMotion({}, StickerCatalog{{animated}}, Policy::full, 0));
  // ...but its motion still resolves in the merged list.
  StickerDefinition moving = animated;
  // Only the motions differ; the hash is kept, so the set-aside key still applies and the true
  // result comes from pulse.
  moving.supportedMotions = {Motion::pulse};
  document.objects[0].content = stickerRef("blink", Motion::pulse, animated.contentHash);
  EXPECT_TRUE(document.hasSymbolOrStickerMotion({}, StickerCatalog{{moving}}, Policy::full, 0));
}

TEST(TextObjectDocumentQueriesTest, CatalogueBeatsAnImportWithTheSameIdentity) {
  // The catalogue's sticker and an in-memory import claiming its id and hash with other
  // drawings and motions: the catalogue's is the one resolved, for the asset and the motion.
  const StickerDefinition catalogued = sticker(sticker_fixtures::kStillVector, "ring", {});
  StickerDefinition impostor = sticker(sticker_fixtures::kAnimatedIndexed, "ring", {Motion::bounce});
  // Taking over the hash makes both definitions answer to the same key. The import would move by
  // its asset and by bounce, the catalogue's by neither, so the result shows which one was
  // resolved.
  impostor.contentHash = catalogued.contentHash;
  auto document = documentOf({object(1, stickerRef("ring", Motion::bounce, catalogued.contentHash))});
  document.importedStickers = {{keyOf(catalogued), impostor}};
  EXPECT_FALSE(document.hasSymbolOrStickerMotion({}, StickerCatalog{{catalogued}}, Policy::full, 0));
  EXPECT_TRUE(document.hasSymbolOrStickerMotion({}, {}, Policy::full, 0));  // alone, the import is used
}

TEST(TextObjectDocumentQueriesTest, MergedDefinitionsKeepTheCatalogueFirstThenKeysInOrder) {
  const StickerDefinition a = sticker(sticker_fixtures::kStillVector, "a", {});
  const StickerDefinition b = sticker(sticker_fixtures::kStillVector, "b", {});
  const StickerDefinition c = sticker(sticker_fixtures::kAnimatedIndexed, "c", {});
  const StickerCatalog catalog{{c, a}};
  EXPECT_EQ(catalog.mergedDefinitions({}), catalog.stickers);
  // Imports are appended in key order, whatever their definitions' IDs: "b#2" sorts before "z#1",
  // which puts b ahead of the second a. The catalogue part keeps its own order, c before a.
  const auto merged = catalog.mergedDefinitions({{"z#1", a}, {"b#2", b}});
  std::vector<std::string> ids;
  for (const auto& definition : merged) ids.push_back(definition.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"c", "a", "b", "a"}));  // duplicates stay
}

}  // namespace
}  // namespace lumivane
