#include "platform/defaults.h"

#include "platform/app_paths.h"
#include "platform/json.h"
#include "platform/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace lumivane {
namespace {

// Bytes have no JSON type of their own; they are written as {"$bytes": base64}.
constexpr const char* kBytesTag = "$bytes";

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

Defaults::Defaults(QString filePath, QObject* parent) : QObject(parent), filePath_(std::move(filePath)) { load(); }

QString Defaults::standardFilePath() { return AppPaths::configDirectory() + QStringLiteral("/defaults.json"); }

void Defaults::load() {
  QFile file(filePath_);
  if (!QFileInfo(filePath_).isFile()) return;
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcDefaults) << "cannot read" << filePath_ << file.errorString();
    keepDamagedFile_ = true;
    return;
  }
  const QByteArray data = file.readAll();
  const Json root = Json::parse(data.constData(), data.constData() + data.size(), nullptr, false);
  if (!root.is_object()) {
    qCWarning(lcDefaults) << "settings file is damaged; it will be kept as .corrupt" << filePath_;
    keepDamagedFile_ = true;
    return;
  }
  for (const auto& [key, json] : root.items()) {
    if (auto value = decodeValue(json)) {
      stored_.emplace(QString::fromStdString(key), std::move(*value));
    } else {
      qCWarning(lcDefaults) << "ignoring unreadable value for" << QString::fromStdString(key);
    }
  }
}

void Defaults::save() {
  if (keepDamagedFile_) {
    const QString aside = filePath_ + QStringLiteral(".corrupt");
    QFile::remove(aside);
    QFile::rename(filePath_, aside);
    keepDamagedFile_ = false;
  }
  Json root = Json::object();
  for (const auto& [key, value] : stored_) root[key.toStdString()] = encodeValue(value);
  const std::string text = root.dump(1);

  QDir().mkpath(QFileInfo(filePath_).absolutePath());
  QSaveFile file(filePath_);
  bool ok = file.open(QIODevice::WriteOnly);
  ok = ok && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ok = ok && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  ok = ok && file.commit();
  if (!ok) qCWarning(lcDefaults) << "cannot write" << filePath_ << file.errorString();
  lastWriteFailed_ = !ok;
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
  save();
  emit valueChanged(key);
}

void Defaults::remove(const QString& key) {
  if (stored_.erase(key) == 0) return;
  save();
  emit valueChanged(key);
}

}  // namespace lumivane
