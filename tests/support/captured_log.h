#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

namespace lumivane::testing {

// Collects the messages of one logging category while it exists, instead of printing them.
// Messages of other categories go on to the handler that was installed before. One at a time,
// main thread only.
class CapturedLog {
 public:
  explicit CapturedLog(const char* category) {
    category_ = category;
    messages_ = &messages;
    previous_ = qInstallMessageHandler(&CapturedLog::handle);
  }
  ~CapturedLog() {
    qInstallMessageHandler(previous_);
    messages_ = nullptr;
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // The messages that contain every one of `parts`.
  qsizetype countContaining(const QStringList& parts) const {
    qsizetype count = 0;
    for (const QString& message : messages) {
      bool all = true;
      for (const QString& part : parts) all = all && message.contains(part);
      if (all) ++count;
    }
    return count;
  }

  QStringList messages;

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (messages_ != nullptr && context.category != nullptr && std::strcmp(context.category, category_) == 0) {
      messages_->append(message);
      return;
    }
    if (previous_ != nullptr) previous_(type, context, message);
  }

  static inline const char* category_ = nullptr;
  static inline QStringList* messages_ = nullptr;
  static inline QtMessageHandler previous_ = nullptr;
};

}  // namespace lumivane::testing
