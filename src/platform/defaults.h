#pragma once

#include "platform/json.h"

#include "platform/latest_job_thread.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace lumivane {

// The settings store: typed values by key, kept in memory and written to one file, atomically,
// once per turn of the event loop that assigned something. The file is encoded and written on a
// thread of its own, so a large store never stalls the window that changed it; reads answer from
// memory at once. Registered defaults answer reads for keys that were never set and are never
// written. Main thread only.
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

  // Writes pending assignments now and waits until the file holds them; also done when the
  // application is about to quit and at destruction. Returns whether the file holds every value.
  bool flush();

  // Whether the last write of the file failed (or left a value out, see keepStoredValueAside).
  // The values stay in memory and the next assignment or flush writes them again; the failure is
  // logged once, not at every retry.
  bool lastWriteFailed() const { return lastWriteFailed_; }

  // For a stored record its reader cannot use, which the next assignment would replace: copies
  // the value stored under `key` aside, beside the settings file, as
  // "<asideName>.corrupt-<UTC time>" (a data value as it is, a string as UTF-8, anything else as
  // its JSON). When the copy cannot be made (a full disk, a read-only folder), the file goes on
  // holding the stored value even after another one is assigned (reads return the new one, and
  // writes count as failed), and every later write tries the copy again first: the record is
  // never replaced before it has been kept. Does nothing when nothing is stored under `key`.
  void keepStoredValueAside(const QString& key, const QString& asideName);

  // Writes `bytes` as an aside copy of `path` and returns the copy's path, or an empty string
  // when it could not; keepBytesAside unless tests put a failing disk in its place. Called on
  // the main thread and on the writer's.
  using AsideWriter = std::function<QString(const QString& path, const QByteArray& bytes)>;
  void setAsideWriter(AsideWriter writer) { asideWriter_ = std::move(writer); }

 signals:
  void valueChanged(const QString& key);
  // The file stopped holding every value: a write failed after the last one succeeded (or
  // after loading). `reason` says why, for a person. Emitted on the writer's thread, once per
  // run of failures, as the failure is logged.
  void writeFailed(const QString& reason);

 private:
  // A stored value still to be copied aside before the file may drop it.
  struct KeptRecord {
    QString asidePath;
    QByteArray bytes;
    Json original;                      // what the file holds while the copy cannot be made
    std::atomic<bool> setAside{false};  // set by the writer once the copy is made
    bool replaced = false;              // main thread: another value was assigned since
  };
  // Everything one write needs, taken on the main thread; copies of the values share their data.
  struct WriteRequest {
    std::uint64_t generation = 0;
    std::map<QString, Value> stored;
    std::map<QString, std::shared_ptr<const Json>> unreadable;
    std::vector<std::pair<QString, std::shared_ptr<KeptRecord>>> replacedRecords;
    AsideWriter asideWriter;
  };

  void load();
  void changed();
  void submitWrite();
  // On the writer's thread.
  void write(const WriteRequest& request);

  QString filePath_;
  std::map<QString, Value> stored_;
  // Values the store cannot read (objects, arrays of numbers, null), written back verbatim.
  std::map<QString, std::shared_ptr<const Json>> unreadable_;
  std::map<QString, Value> registered_;
  std::map<QString, std::shared_ptr<KeptRecord>> keptRecords_;
  AsideWriter asideWriter_;
  // Counts changes; the file holds every value once the writer reached the current count.
  std::uint64_t generation_ = 0;
  std::atomic<std::uint64_t> writtenGeneration_{0};
  bool writeScheduled_ = false;
  std::atomic<bool> lastWriteFailed_{false};
  // The writer's own: set when loading, cleared by the write that moved the damaged file.
  bool damagedFileToMoveAside_ = false;
  // Last, so that its pending write runs before the members it reads go.
  LatestJobThread writer_;
};

}  // namespace lumivane
