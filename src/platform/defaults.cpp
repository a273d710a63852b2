#include "platform/defaults.h"

#include "platform/app_paths.h"
#include "platform/aside_copies.h"
#include "platform/atomic_file.h"
#include "platform/json.h"
#include "platform/json_depth.h"
#include "platform/log.h"
#include "platform/private_directory.h"

#include <QCoreApplication>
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
// Far deeper than any value the store or a person writes; a file nested deeper is damaged (or
// hostile), and keeping it verbatim would recurse once per level.
constexpr int kMaxNestingDepth = 256;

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

std::optional<Defaults::Value> decodeValue(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
      return json.get<std::int64_t>();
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
        if (!item.is_string()) return std::nullopt;
        list.push_back(QString::fromStdString(item.get<std::string>()));
      }
      return list;
    }
    case Json::value_t::object:
      if (json.size() == 1 && json.contains(kBytesTag) && json[kBytesTag].is_string()) {
        return QByteArray::fromBase64(QByteArray::fromStdString(json[kBytesTag].get<std::string>()));
      }
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

Defaults::Defaults(QString filePath, QObject* parent) : QObject(parent), filePath_(std::move(filePath)) {
  removeStaleTemporaryFiles(filePath_);
  load();
  // The queued write of the last turn may never run once the event loop has stopped.
  if (auto* application = QCoreApplication::instance()) {
    connect(application, &QCoreApplication::aboutToQuit, this, &Defaults::flush);
  }
}

Defaults::~Defaults() { flush(); }

QString Defaults::standardFilePath() { return AppPaths::configDirectory() + QStringLiteral("/defaults.json"); }

void Defaults::load() {
  QFile file(filePath_);
  if (!QFileInfo(filePath_).isFile()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcDefaults) << "cannot read" << filePath_ << file.errorString();
    damagedFileToMoveAside_ = true;
    return;
  }
  const QByteArray data = file.readAll();
  // An empty file (a write that never got its contents, before writes were atomic) holds
  // nothing worth keeping.
  if (data.isEmpty()) return;
  const Json root = Json::parse(data.constData(), data.constData() + data.size(), nullptr, false);
  if (!root.is_object() || jsonNestsDeeperThan(root, kMaxNestingDepth)) {
    qCWarning(lcDefaults) << "settings file is damaged; it will be kept aside" << filePath_;
    damagedFileToMoveAside_ = true;
    return;
  }
  for (const auto& [key, json] : root.items()) {
    if (auto value = decodeValue(json)) {
      stored_.emplace(QString::fromStdString(key), std::move(*value));
    } else {
      unreadable_.emplace(QString::fromStdString(key), json);
    }
  }
}

void Defaults::scheduleWrite() {
  hasPendingChanges_ = true;
  if (writeScheduled_) return;
  writeScheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        writeScheduled_ = false;
        flush();
      },
      Qt::QueuedConnection);
}

bool Defaults::flush() {
  if (!hasPendingChanges_) return true;
  hasPendingChanges_ = !write();
  return !hasPendingChanges_;
}

bool Defaults::write() {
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
  if (ok) {
    std::map<QString, Json> values(unreadable_.begin(), unreadable_.end());
    for (const auto& [key, value] : stored_) values.insert_or_assign(key, encodeValue(value));
    Json root = Json::object();
    for (const auto& [key, json] : values) root[key.toStdString()] = json;
    ok = writeFileAtomically(filePath_, QByteArray::fromStdString(root.dump(1)),
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error);
  }
  if (!ok && !lastWriteFailed_) {
    qCWarning(lcDefaults) << "cannot write" << filePath_ << error
                          << "(the settings stay in memory and are written again at the next change)";
  }
  lastWriteFailed_ = !ok;
  return ok;
}

void Defaults::registerDefaults(const std::map<QString, Value>& values) {
  for (const auto& [key, value] : values) registered_.insert_or_assign(key, value);
}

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
    return static_cast<std::int64_t>(std::clamp(std::trunc(*d), -kLimit, kLimit));
  }
  return std::nullopt;
}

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
  if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
    qCWarning(lcDefaults) << "refusing a non-finite number for" << key;
    return;
  }
  stored_.insert_or_assign(key, std::move(value));
  unreadable_.erase(key);
  scheduleWrite();
  emit valueChanged(key);
}

void Defaults::remove(const QString& key) {
  if (stored_.erase(key) + unreadable_.erase(key) == 0) return;
  scheduleWrite();
  emit valueChanged(key);
}

}  // namespace lumivane
