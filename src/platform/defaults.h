#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace lumivane {

// The settings store: typed values by key, kept in memory and written to one file after
// every assignment. Registered defaults answer reads for keys that were never set and are
// never written. Main thread only.
class Defaults : public QObject {
  Q_OBJECT
 public:
  using Value = std::variant<bool, std::int64_t, double, QString, QByteArray, QStringList>;

  // Loads `filePath` when it exists. An unreadable file is kept aside as "<file>.corrupt"
  // before the first write replaces it, so a damaged store never silently loses data.
  explicit Defaults(QString filePath, QObject* parent = nullptr);

  // The per-user store: "defaults.json" in the application's XDG config directory.
  static QString standardFilePath();

  const QString& filePath() const { return filePath_; }

  void registerDefaults(const std::map<QString, Value>& values);

  // The stored value, else the registered one.
  std::optional<Value> value(const QString& key) const;
  bool containsStoredValue(const QString& key) const { return stored_.contains(key); }

  // Typed reads. A Boolean may be stored as a Boolean or a number (non-zero is true);
  // numbers convert between integer and floating point; strings are never converted.
  std::optional<bool> boolean(const QString& key) const;
  std::optional<std::int64_t> integer(const QString& key) const;
  std::optional<double> number(const QString& key) const;
  std::optional<QString> string(const QString& key) const;
  std::optional<QByteArray> bytes(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;

  // Stores and writes the file. A floating-point value that is not finite is refused
  // (it has no stored form) and leaves the key unchanged.
  void set(const QString& key, Value value);
  void remove(const QString& key);

  // Whether the last write of the file failed (the values stay in memory).
  bool lastWriteFailed() const { return lastWriteFailed_; }

 signals:
  void valueChanged(const QString& key);

 private:
  void load();
  void save();

  QString filePath_;
  std::map<QString, Value> stored_;
  std::map<QString, Value> registered_;
  bool keepDamagedFile_ = false;
  bool lastWriteFailed_ = false;
};

}  // namespace lumivane
