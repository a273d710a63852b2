#pragma once

#include "platform/json.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace lumivane {

// The settings store: typed values by key, kept in memory and written to one file, atomically,
// once per turn of the event loop that assigned something. Registered defaults answer reads
// for keys that were never set and are never written. Main thread only.
class Defaults : public QObject {
  Q_OBJECT
 public:
  using Value = std::variant<bool, std::int64_t, double, QString, QByteArray, QStringList>;

  // Loads `filePath` when it exists, after removing temporaries a killed write left beside it.
  // An empty file holds no settings. An unreadable file is moved aside as
  // "<file>.corrupt-<UTC time>" before the first write replaces it (the newest few such
  // copies are kept), so a damaged store never silently loses data. Values of JSON types the
  // store does not read are kept as they are and written back until they are assigned.
  explicit Defaults(QString filePath, QObject* parent = nullptr);
  // Writes what is still pending.
  ~Defaults() override;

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

  // Stores the value, which reads return at once; the file is written at the end of the
  // event loop's turn, so a burst of assignments costs one write. A floating-point value that
  // is not finite is refused (it has no stored form) and leaves the key unchanged.
  void set(const QString& key, Value value);
  void remove(const QString& key);

  // Writes pending assignments now; also done when the application is about to quit and at
  // destruction. Returns whether the file holds every value.
  bool flush();

  // Whether the last write of the file failed. The values stay in memory and the next
  // assignment or flush writes them again; the failure is logged once, not at every retry.
  bool lastWriteFailed() const { return lastWriteFailed_; }

 signals:
  void valueChanged(const QString& key);

 private:
  void load();
  void scheduleWrite();
  bool write();

  QString filePath_;
  std::map<QString, Value> stored_;
  // Values the store cannot read (objects, arrays of numbers, null), written back verbatim.
  std::map<QString, Json> unreadable_;
  std::map<QString, Value> registered_;
  bool damagedFileToMoveAside_ = false;
  bool hasPendingChanges_ = false;
  bool writeScheduled_ = false;
  bool lastWriteFailed_ = false;
};

}  // namespace lumivane
