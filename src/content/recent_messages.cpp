/*
 * Keeps a list of texts in memory and mirrors it as a JSON array in the settings store.
 * Construction reads, decodes and cleans the stored list; each later change builds a new list and
 * hands it to publishAndStore, which swaps it in between the two signals and then writes it. The
 * list rules sit in free functions that work on a plain QStringList, without a store.
 */
#include "content/recent_messages.h"

#include "model/sign/banner_snapshot.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/json.h"
#include "platform/json_parse.h"

#include <algorithm>
#include <optional>

namespace lumivane {
namespace {

bool containsEquivalent(const QStringList& messages, const QString& text) {
  return std::any_of(messages.begin(), messages.end(), [&](const QString& m) { return canonicallyEqual(m, text); });
}

void removeEquivalent(QStringList& messages, const QString& text) {
  messages.removeIf([&](const QString& m) { return canonicallyEqual(m, text); });
}

// A JSON array of strings; no value for anything else.
std::optional<QStringList> decodeMessages(const QByteArray& bytes) {
  const Json json = parseJson(bytes);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  QStringList messages;
  for (const Json& item : json) {
    // One element that is not a string rejects the whole array: ["a", 1] gives no value, not a
    // list holding "a".
    if (!item.is_string()) return std::nullopt;
    messages << QString::fromStdString(item.get_ref<const std::string&>());
  }
  return messages;
}

QByteArray encodeMessages(const QStringList& messages) {
  Json json = Json::array();
  // Normalised text is well-formed (unpaired surrogates become U+FFFD), so it always encodes.
  for (const QString& message : messages) json.push_back(message.toStdString());
  return QByteArray::fromStdString(json.dump());
}

}  // namespace

QStringList sanitizedRecentMessages(const QStringList& messages) {
  QStringList result;
  for (const QString& message : messages) {
    // Counts the entries kept, not those read, so blanks and duplicates take no place: with two
    // repeats near the start, the 32nd text can still get in.
    if (result.size() >= RecentMessages::kMaxCount) break;
    const QString normalized = SignModel::normalizeMessage(message);
    if (normalized.isEmpty() || containsEquivalent(result, normalized)) continue;
    result << normalized;
  }
  return result;
}

void recordRecentMessage(const QString& text, QStringList& messages) {
  const QString normalized = SignModel::normalizeMessage(text);
  if (normalized.isEmpty()) return;
  // Removing before prepending turns a repeat into a move: recording "B" into [A, B, C] gives [B,
  // A, C], with the length unchanged.
  removeEquivalent(messages, normalized);
  messages.prepend(normalized);
  while (messages.size() > RecentMessages::kMaxCount) messages.removeLast();
}

RecentMessages::RecentMessages(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  const auto bytes = defaults_.bytes(QString::fromLatin1(kDefaultsKey));
  // An absent value and one that does not decode take the same else branch; a stored empty array
  // decodes and does not.
  if (auto stored = bytes ? decodeMessages(*bytes) : std::nullopt) {
    messages_ = sanitizedRecentMessages(*stored);
  } else {
    // Anything else stored there (damaged, from a newer build, not a data value) is kept aside
    // before the next change replaces it.
    defaults_.keepStoredValueAside(QString::fromLatin1(kDefaultsKey), QString::fromLatin1(kAsideName));
  }
}

void RecentMessages::record(const QString& text) {
  QStringList messages = sanitizedRecentMessages(messages_);
  recordRecentMessage(text, messages);
  publishAndStore(std::move(messages));
}

void RecentMessages::remove(const QString& text) {
  QStringList messages = sanitizedRecentMessages(messages_);
  removeEquivalent(messages, text);
  publishAndStore(std::move(messages));
}

void RecentMessages::clear() { publishAndStore({}); }

void RecentMessages::publishAndStore(QStringList messages) {
  // A directly connected willChange handler still reads the old list, a didChange handler the new
  // one. The store is written from messages_ because the argument has been moved from.
  emit willChange();
  messages_ = std::move(messages);
  emit didChange();
  defaults_.set(QString::fromLatin1(kDefaultsKey), encodeMessages(messages_));
}

}  // namespace lumivane
