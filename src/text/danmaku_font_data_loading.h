#pragma once

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <optional>

namespace lumivane {

// Where the font manager gets the bytes of a catalogue font from. The application has no
// network layer yet and installs no loader, so downloads end with an error; tests and a
// later HTTP client plug in here.
class DanmakuFontDataLoading {
 public:
  // The bytes, or no value when the fetch failed.
  using Completion = std::function<void(std::optional<QByteArray> data)>;

  virtual ~DanmakuFontDataLoading() = default;

  // Fetches `url`, giving up beyond `maxByteCount` bytes, and calls `completion` exactly
  // once on the main thread. Called on the main thread.
  virtual void load(const QUrl& url, std::int64_t maxByteCount, Completion completion) = 0;
};

}  // namespace lumivane
