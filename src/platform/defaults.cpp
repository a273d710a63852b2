/*
 * Keeps typed settings in memory and mirrors them to one JSON file. Loading sorts entries into
 * those it can decode and those it cannot, and the latter are written back unchanged. Each change
 * raises a generation number and queues at most one write per turn of the event loop; the write
 * works from a snapshot handed to the writer, and its generation counts as written only once the
 * file holds every value. Old values that could not be copied aside travel with later writes until
 * their copy succeeds.
 */
#include "platform/defaults.h"

#include "platform/app_paths.h"
#include "platform/aside_copies.h"
#include "platform/atomic_file.h"
#include "platform/json.h"
#include "platform/json_parse.h"
#include "platform/log.h"
#include "platform/private_directory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// Bytes have no JSON type of their own; they are written as {"$bytes": base64}.
constexpr const char* kBytesTag = "$bytes";

// Damaged settings files kept aside; older ones are removed.
constexpr int kMaxAsideCopies = 5;

// Inverse of decodeValue. The last branch takes the Boolean and the numbers, which JSON holds
// directly; a double such as 2.0 is dumped as "2.0" and so comes back as a double.
Json encodeValue(const Defaults::Value& value) {
  return std::visit(
      [](const auto& v) -> Json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, QString>) {
          return v.toStdString();
        } else if constexpr (std::is_same_v<T, QByteArray>) {
          return Json{{kBytesTag, v.toBase64().toStdString()}};
        } else if constexpr (std::is_same_v<T, QStringList>) {
          Json list = Json::array();
          for (const auto& s : v) list.push_back(s.toStdString());
          return list;
        } else {
          return v;
        }
      },
      value);
}

// No value means the entry has no matching type here; load then keeps its raw JSON instead of
// dropping it.
std::optional<Defaults::Value> decodeValue(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
      return json.get<std::int64_t>();
    // The parser reports non-negative integers as unsigned, so a stored 5 arrives here and becomes
    // a signed 5. Only numbers above the signed maximum, from 2^63 on, turn into doubles, which
    // may round them.
    case Json::value_t::number_unsigned: {
      const auto u = json.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<double>(u);
      }
      return static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float:
      return json.get<double>();
    case Json::value_t::string:
      return QString::fromStdString(json.get<std::string>());
    case Json::value_t::array: {
      QStringList list;
      for (const auto& item : json) {
        // One item of another type makes the whole list undecodable: ["a", 1] is kept raw rather
        // than shortened to ["a"].
        if (!item.is_string()) return std::nullopt;
        list.push_back(QString::fromStdString(item.get<std::string>()));
      }
      return list;
    }
    case Json::value_t::object:
      // The tag must be the only member, so an object that merely contains it among others is not
      // taken for bytes.
      if (json.size() == 1 && json.contains(kBytesTag) && json[kBytesTag].is_string()) {
        return QByteArray::fromBase64(QByteArray::fromStdString(json[kBytesTag].get<std::string>()));
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The bytes of a stored value as a person would recover them.
QByteArray recoverableBytes(const Json& json) {
  // A string is copied without its JSON quotes and tagged bytes are decoded from base64; anything
  // else, such as a list, becomes its JSON text.
  if (json.is_string()) return QByteArray::fromStdString(json.get<std::string>());
  if (auto value = decodeValue(json)) {
    if (const auto* bytes = std::get_if<QByteArray>(&*value)) return *bytes;
  }
  return QByteArray::fromStdString(json.dump());
}

}  // namespace

Defaults::Defaults(QString filePath, QObject* parent)
    : QObject(parent), filePath_(std::move(filePath)), asideWriter_([](const QString& path, const QByteArray& bytes) {
        return keepBytesAside(path, bytes, kMaxAsideCopies);
      }) {
  removeStaleTemporaryFiles(filePath_);
  load();
  // The queued write of the last turn may never run once the event loop has stopped.
  if (auto* application = QCoreApplication::instance()) {
    connect(application, &QCoreApplication::aboutToQuit, this, &Defaults::flush);
  }
}

// Queued writes hold a pointer to this object, so they must finish before its members go away.
Defaults::~Defaults() { flush(); }

QString Defaults::standardFilePath() { return AppPaths::configDirectory() + QStringLiteral("/defaults.json"); }

void Defaults::load() {
  QFile file(filePath_);
  if (!QFileInfo(filePath_).isFile()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcDefaults) << "cannot read" << filePath_ << file.errorString();
    // A file that exists but cannot be opened may still hold settings, so it is treated like a
    // damaged one: write moves it aside before putting a new file in its place.
    damagedFileToMoveAside_ = true;
    return;
  }
  const QByteArray data = file.readAll();
  // An empty file (a write that never got its contents, before writes were atomic) holds
  // nothing worth keeping.
  if (data.isEmpty()) return;
  const Json root = parseJson(data);
  // Valid JSON with another root, such as a list, counts as damaged too, because settings are
  // looked up by key.
  if (!root.is_object()) {
    qCWarning(lcDefaults) << "settings file is damaged; it will be kept aside" << filePath_;
    damagedFileToMoveAside_ = true;
    return;
  }
  for (const auto& [key, json] : root.items()) {
    if (auto value = decodeValue(json)) {
      stored_.emplace(QString::fromStdString(key), std::move(*value));
    } else {
      unreadable_.emplace(QString::fromStdString(key), std::make_shared<const Json>(json));
    }
  }
}

// Three changes in one turn raise the generation by three but queue a single call, which then sees
// the result of all of them.
void Defaults::changed() {
  ++generation_;
  if (writeScheduled_) return;
  writeScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        writeScheduled_ = false;
        // A flush between the change and this call may have written this generation already.
        if (writtenGeneration_.load() != generation_) submitWrite();
      },
      Qt::QueuedConnection);
}

// Hands the writer its own picture of the settings, so changes made while the write waits or runs
// belong to the next generation.
void Defaults::submitWrite() {
  // Records already kept aside need no more care.
  std::erase_if(keptRecords_, [](const auto& entry) { return entry.second->setAside.load(); });
  WriteRequest request{.generation = generation_,
                       .stored = stored_,
                       .unreadable = unreadable_,
                       .replacedRecords = {},
                       .asideWriter = asideWriter_};
  for (const auto& [key, record] : keptRecords_) {
    // A record whose key has not been set or removed since needs no retry here: its value is still
    // in the maps and goes into the file with them.
    if (record->replaced) request.replacedRecords.emplace_back(key, record);
  }
  writer_.submit([this, request = std::move(request)] { write(request); });
}

// Blocks until the writer is idle. False means that the file still lacks something, either because
// the write failed or because an old value had to stay in place of its newer one.
bool Defaults::flush() {
  // A write already under way may be the one that writes everything.
  writer_.waitUntilIdle();
  if (writtenGeneration_.load() == generation_) return true;
  submitWrite();
  writer_.waitUntilIdle();
  return writtenGeneration_.load() == generation_;
}

// The writer's task. It builds the whole file from the request, not from the live maps, and
// reports through the atomic members that flush and submitWrite read.
void Defaults::write(const WriteRequest& request) {
  QString error;
  bool ok = makePrivateDirectory(QFileInfo(filePath_).absolutePath());
  if (!ok) error = QStringLiteral("cannot create its folder");
  if (ok && damagedFileToMoveAside_) {
    // The damaged file is never overwritten: when it cannot be moved aside, nothing is written.
    if (QFileInfo::exists(filePath_) && moveFileAside(filePath_, kMaxAsideCopies).isEmpty()) {
      ok = false;
      error = QStringLiteral("cannot move the damaged file aside");
    } else {
      damagedFileToMoveAside_ = false;
    }
  }
  // Separate from ok: the file can be written successfully and still hold an old value where a
  // newer one belongs.
  bool holdsEveryValue = ok;
  if (ok) {
    std::map<QString, Json> values;
    // Later steps win for the same key: undecodable entries first, then current values, then
    // originals that still have no copy.
    for (const auto& [key, json] : request.unreadable) values.emplace(key, *json);
    for (const auto& [key, value] : request.stored) values.insert_or_assign(key, encodeValue(value));
    // A record that could not be kept aside stays in the file in place of its newer value.
    for (const auto& [key, record] : request.replacedRecords) {
      // Records are shared between requests, so an earlier write may have made this copy while the
      // present one waited.
      if (record->setAside.load()) continue;
      if (!request.asideWriter(record->asidePath, record->bytes).isEmpty()) {
        record->setAside.store(true);
        continue;
      }
      values.insert_or_assign(key, record->original);
      holdsEveryValue = false;
      error = QStringLiteral("cannot keep the stored value of \"%1\" aside at %2; the file keeps it")
                  .arg(key, record->asidePath);
    }
    Json root = Json::object();
    for (const auto& [key, json] : values) root[key.toStdString()] = json;
    ok = writeFileAtomically(filePath_, QByteArray::fromStdString(root.dump(1)),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error);
    holdsEveryValue = holdsEveryValue && ok;
  }
  // Only the first failure in a row is logged and signalled; a complete write resets the flag, so
  // the next failure is reported again.
  if (!holdsEveryValue && !lastWriteFailed_.load()) {
    qCWarning(lcDefaults) << "cannot write" << filePath_ << error
                          << "(the settings stay in memory and are written again at the next change)";
    emit writeFailed(error);
  }
  lastWriteFailed_.store(!holdsEveryValue);
  // Records the request's generation, not the current one, so changes made since the snapshot
  // still count as unwritten.
  if (holdsEveryValue) writtenGeneration_.store(request.generation);
}

// Copies what is stored under the key before a caller replaces it. The copy is tried at once; on
// failure the record waits in keptRecords_, set or remove marks it as replaced, and from then on
// each write tries again. A key with only a registered default has nothing to keep.
void Defaults::keepStoredValueAside(const QString& key, const QString& asideName) {
  std::optional<Json> original;
  if (auto it = stored_.find(key); it != stored_.end()) original = encodeValue(it->second);
  if (auto it = unreadable_.find(key); it != unreadable_.end()) original = *it->second;
  if (!original) return;
  auto record = std::make_shared<KeptRecord>();
  record->asidePath = QFileInfo(filePath_).dir().filePath(asideName);
  record->bytes = recoverableBytes(*original);
  record->original = std::move(*original);
  if (!asideWriter_(record->asidePath, record->bytes).isEmpty()) return;
  qCWarning(lcDefaults) << "cannot keep the stored value of" << key << "aside at" << record->asidePath
                        << "(the settings file keeps it until the copy can be made)";
  keptRecords_.insert_or_assign(key, std::move(record));
}

// Registered values are fallbacks only: they never reach the file, and registering them neither
// schedules a write nor emits valueChanged.
void Defaults::registerDefaults(const std::map<QString, Value>& values) {
  for (const auto& [key, value] : values) registered_.insert_or_assign(key, value);
}

// A stored value hides the registered one even when its type does not suit the typed getter: with
// "yes" stored and true registered, boolean() gives no value. An undecodable entry is not
// consulted, so its key falls back to the registered default.
std::optional<Defaults::Value> Defaults::value(const QString& key) const {
  if (auto it = stored_.find(key); it != stored_.end()) return it->second;
  if (auto it = registered_.find(key); it != registered_.end()) return it->second;
  return std::nullopt;
}

std::optional<bool> Defaults::boolean(const QString& key) const {
  const auto v = value(key);
  if (!v) return std::nullopt;
  if (const auto* b = std::get_if<bool>(&*v)) return *b;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i != 0;
  if (const auto* d = std::get_if<double>(&*v)) return *d != 0.0;
  return std::nullopt;
}

std::optional<std::int64_t> Defaults::integer(const QString& key) const {
  const auto v = value(key);
  if (!v) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
  if (const auto* b = std::get_if<bool>(&*v)) return *b ? 1 : 0;
  if (const auto* d = std::get_if<double>(&*v)) {
    // Saturate instead of overflowing on a huge stored number.
    constexpr double kLimit = 9.2e18;
    if (!std::isfinite(*d)) return std::nullopt;
    // trunc drops the fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The limit lies just
    // below 2^63, about 9.223e18, which keeps the cast in range: 1e300 gives 9200000000000000000.
    return static_cast<std::int64_t>(std::clamp(std::trunc(*d), -kLimit, kLimit));
  }
  return std::nullopt;
}

// Integers beyond 2^53 may be rounded, as a double cannot hold each of them exactly.
std::optional<double> Defaults::number(const QString& key) const {
  const auto v = value(key);
  if (!v) return std::nullopt;
  if (const auto* d = std::get_if<double>(&*v)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
  if (const auto* b = std::get_if<bool>(&*v)) return *b ? 1.0 : 0.0;
  return std::nullopt;
}

std::optional<QString> Defaults::string(const QString& key) const {
  const auto v = value(key);
  // Nothing is converted: a stored number gives no value here, and the getters for bytes and lists
  // are as strict.
  if (const auto* s = v ? std::get_if<QString>(&*v) : nullptr) return *s;
  return std::nullopt;
}

std::optional<QByteArray> Defaults::bytes(const QString& key) const {
  const auto v = value(key);
  if (const auto* b = v ? std::get_if<QByteArray>(&*v) : nullptr) return *b;
  return std::nullopt;
}

std::optional<QStringList> Defaults::stringList(const QString& key) const {
  const auto v = value(key);
  if (const auto* l = v ? std::get_if<QStringList>(&*v) : nullptr) return *l;
  return std::nullopt;
}

void Defaults::set(const QString& key, Value value) {
  // JSON has no NaN or infinity; they would be dumped as null, which decodeValue cannot turn back
  // into a number. The previous value stays.
  if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
    qCWarning(lcDefaults) << "refusing a non-finite number for" << key;
    return;
  }
  stored_.insert_or_assign(key, std::move(value));
  // A key lives in only one of the two maps; left here, the old raw entry would be what
  // keepStoredValueAside copies instead of the new value.
  unreadable_.erase(key);
  if (auto kept = keptRecords_.find(key); kept != keptRecords_.end()) kept->second->replaced = true;
  // Comes before the signal, so a slot that calls flush already gets this change written.
  changed();
  emit valueChanged(key);
}

void Defaults::remove(const QString& key) {
  // Erasing counts the entries removed, so an unknown key causes no write and no signal. After a
  // removal the registered default, if there is one, shows again.
  if (stored_.erase(key) + unreadable_.erase(key) == 0) return;
  if (auto kept = keptRecords_.find(key); kept != keptRecords_.end()) kept->second->replaced = true;
  changed();
  emit valueChanged(key);
}

}  // namespace lumivane
