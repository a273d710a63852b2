/*
 * Extracts names, genre, tags and search aliases from a sticker definition, and writes them back.
 * Each field is read independently, and unusable input leaves it empty instead of raising an
 * error, so one bad field does not cost the others. Text is trimmed or turned into a search key
 * before its length is measured, and entries that are too long are dropped, not shortened.
 */
#include "stickers/catalog/sticker_discovery.h"

#include "stickers/assets/sticker_search_text.h"
#include "stickers/unicode_text.h"

#include <algorithm>
#include <set>

namespace lumivane {
namespace {

constexpr std::size_t kMaxNameCharacters = 48;
constexpr std::size_t kMaxTagCharacters = 32;
constexpr std::size_t kMaxTags = 12;
constexpr std::size_t kMaxAliasCharacters = 48;
constexpr std::size_t kMaxAliasesPerLanguage = 16;

bool isLanguage(const std::string& code) { return code == "ja" || code == "en" || code == "ko"; }

// The type must match exactly, so a JSON null counts as absent. The pointer refers into `object`
// and is valid only as long as that is unchanged.
const Json* memberOfType(const Json& object, const char* key, Json::value_t type) {
  const auto found = object.find(key);
  if (found == object.end() || found->type() != type) return nullptr;
  return &*found;
}

// True for an empty container, which then simply yields no entries.
bool allStrings(const Json& container) {
  return std::all_of(container.begin(), container.end(), [](const Json& item) { return item.is_string(); });
}

// An object of strings; a single value of another type drops the whole object.
std::map<std::string, std::string> normalisedNames(const Json& definition) {
  std::map<std::string, std::string> names;
  const Json* object = memberOfType(definition, "displayName", Json::value_t::object);
  if (object == nullptr || !allStrings(*object)) return names;
  for (const auto& [language, value] : object->items()) {
    if (!isLanguage(language)) continue;
    const std::string name(unicode_text::trimmed(value.get_ref<const std::string&>()));
    if (!name.empty() && characterCount(name) <= kMaxNameCharacters) names[language] = name;
  }
  return names;
}

std::vector<std::string> normalisedTags(const Json& definition) {
  std::vector<std::string> kept;
  const Json* list = memberOfType(definition, "tags", Json::value_t::array);
  if (list == nullptr || !allStrings(*list)) return kept;
  for (const Json& tag : *list) {
    // The limit counts kept tags, so rejected and repeated ones do not use up a place.
    if (kept.size() == kMaxTags) break;
    std::string key = searchKey(tag.get_ref<const std::string&>());
    // The length is that of the key, not of the tag as written. Folding can lengthen it: 20 times
    // "ß" becomes 40 times "s" and is dropped.
    if (key.empty() || characterCount(key) > kMaxTagCharacters) continue;
    if (std::find(kept.begin(), kept.end(), key) == kept.end()) kept.push_back(std::move(key));
  }
  return kept;
}

std::vector<std::string> aliasesOfLanguage(const Json& list) {
  std::vector<std::string> kept;
  std::set<std::string> seenKeys;
  for (const Json& alias : list) {
    if (kept.size() == kMaxAliasesPerLanguage) break;
    const std::string trimmed(unicode_text::trimmed(alias.get_ref<const std::string&>()));
    if (trimmed.empty() || characterCount(trimmed) > kMaxAliasCharacters) continue;
    // The first spelling wins and is stored as written. After "Straße", the alias "STRASSE" has
    // the same key and is skipped.
    if (seenKeys.insert(searchKey(trimmed)).second) kept.push_back(trimmed);
  }
  return kept;
}

// An object of string arrays; a value of another type drops the whole object.
std::map<std::string, std::vector<std::string>> normalisedAliases(const Json& definition) {
  std::map<std::string, std::vector<std::string>> aliases;
  const Json* object = memberOfType(definition, "searchAliases", Json::value_t::object);
  if (object == nullptr) return aliases;
  // All lists are checked before any is read, and before languages are filtered, so a malformed
  // list under an unsupported language also discards the aliases of the supported ones.
  for (const Json& list : *object) {
    if (!list.is_array() || !allStrings(list)) return aliases;
  }
  for (const auto& [language, list] : object->items()) {
    if (!isLanguage(language)) continue;
    auto kept = aliasesOfLanguage(list);
    // A language without surviving aliases gets no entry, so an empty map means that there are no
    // aliases at all.
    if (!kept.empty()) aliases[language] = std::move(kept);
  }
  return aliases;
}

}  // namespace

std::optional<StickerDiscovery> StickerDiscovery::fromJson(const Json& definition) {
  if (!definition.is_object()) return std::nullopt;
  StickerDiscovery discovery;
  discovery.displayName = normalisedNames(definition);
  if (const Json* genre = memberOfType(definition, "genre", Json::value_t::string))
    discovery.genre = fromRawValue<StickerGenre>(genre->get_ref<const std::string&>());
  discovery.tags = normalisedTags(definition);
  discovery.searchAliases = normalisedAliases(definition);
  if (discovery.displayName.empty() && !discovery.genre && discovery.tags.empty() && discovery.searchAliases.empty())
    return std::nullopt;
  return discovery;
}

// Keys of empty fields are left untouched, not removed, so values already in `definition` under
// those keys remain.
void StickerDiscovery::writeTo(Json& definition) const {
  if (!displayName.empty()) definition["displayName"] = displayName;
  if (genre) definition["genre"] = rawValueJson(*genre);
  if (!tags.empty()) definition["tags"] = tags;
  if (!searchAliases.empty()) definition["searchAliases"] = searchAliases;
}

}  // namespace lumivane
