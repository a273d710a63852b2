#pragma once

#include <QLoggingCategory>

#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace lumivane {

class ObjectRenderError;

// Failures of recipe packs are written here, at critical level.
Q_DECLARE_LOGGING_CATEGORY(lcLEDPack)

// The fully qualified type name written for ObjectRenderError failures.
inline constexpr std::string_view kLEDObjectRenderErrorTypeName = "lumivane::ObjectRenderError";

// Lets each distinct failure be logged once: the recipe render adapter owns one for its
// lifetime. Any thread.
class PackErrorDeduper {
 public:
  // True exactly the first time `key` is seen. Log after this returns: the lock is held only
  // for the check-and-insert.
  bool shouldLog(const std::string& key);

 private:
  std::mutex mutex_;
  std::set<std::string> reported_;  // guarded by mutex_
};

// Writes one line on lcLEDPack:
//   "<stage> error=<type>: <description> pack=<p> instance=<i> sha=<s> detail=<d>"
// An absent pack, instance or detail is written "-", an empty one empty; the sha is cut to its
// first 12 characters, and absent or empty is "-". Nothing is formatted when critical messages
// of the category are off.
void logLEDPackError(std::string_view stage, std::string_view errorTypeName, const QString& errorDescription,
                     const std::optional<std::string>& pack, const std::optional<std::string>& instance,
                     const std::optional<std::string>& sha, const std::optional<std::string>& detail);
// The same for a render failure, with its type name and its description.
void logLEDPackError(std::string_view stage, const ObjectRenderError& error, const std::optional<std::string>& pack,
                     const std::optional<std::string>& instance, const std::optional<std::string>& sha,
                     const std::optional<std::string>& detail);

}  // namespace lumivane
