#pragma once

#include "model/sign/banner_snapshot.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumivane {

class Defaults;

// The stored sign: the banner snapshot plus the editor's text as typed.
struct LiveState {
  static constexpr const char* kDefaultsKey = "danmaku-live-v1";

  BannerSnapshot banner;
  QString draft;

  Json toJson() const { return Json{{"banner", banner.toJson()}, {"draft", draft.toStdString()}}; }
  static LiveState fromJson(const Json& json);

  // Compact JSON bytes; no value when the state cannot be encoded.
  std::optional<QByteArray> encoded() const;
  static std::optional<LiveState> decode(const QByteArray& bytes);

  // The stored state; no value when nothing is stored, the value is not bytes, or any part
  // of it fails to decode (there is no partial restore, except that an unreadable stage
  // effect is left out). Never writes.
  static std::optional<LiveState> load(const Defaults& defaults);

  friend bool operator==(const LiveState& a, const LiveState& b) {
    return a.banner == b.banner && canonicallyEqual(a.draft, b.draft);
  }
};

}  // namespace lumivane
