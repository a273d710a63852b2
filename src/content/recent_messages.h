#pragma once

#include "platform/observable_object.h"

#include <QString>
#include <QStringList>

namespace lumivane {

class Defaults;

// The texts recently shown on the board, newest first, across launches: each normalised as
// the sign model normalises a message, none empty, no two canonically equivalent, at most 30.
// Stored whole under "mac-recent-messages-v1" after every operation. Main thread only.
class RecentMessages : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kDefaultsKey = "mac-recent-messages-v1";
  // Unreadable stored lists are kept beside the settings file under this name.
  static constexpr const char* kAsideName = "mac-recent-messages-v1.json";
  static constexpr int kMaxCount = 30;

  // Reads and cleans the stored list; a missing or unreadable one gives an empty list. Writes
  // nothing, but copies unreadable bytes aside first.
  explicit RecentMessages(Defaults& defaults, QObject* parent = nullptr);

  const QStringList& messages() const { return messages_; }
  // The settings store that holds the list.
  Defaults& defaults() const { return defaults_; }

  // Puts the normalised text first; a text that normalises to nothing changes nothing. The
  // list is written in either case.
  void record(const QString& text);
  // Removes every entry equivalent to the text as given (not normalised).
  void remove(const QString& text);
  // Leaves an empty list stored, not a missing one.
  void clear();

 private:
  void publishAndStore(QStringList messages);

  Defaults& defaults_;
  QStringList messages_;
};

// Every entry normalised; empty ones and later duplicates dropped; at most the first 30 kept.
QStringList sanitizedRecentMessages(const QStringList& messages);
// Moves or adds the normalised text to the front of `messages`, dropping entries beyond 30;
// leaves the list alone when the text normalises to nothing.
void recordRecentMessage(const QString& text, QStringList& messages);

}  // namespace lumivane
