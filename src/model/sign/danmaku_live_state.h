#pragma once

#include "model/sign/danmaku_banner_snapshot.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumivane {

class Defaults;

// The stored sign: the banner snapshot plus the editor's text as typed.
struct DanmakuLiveState {
  static constexpr const char* kDefaultsKey = "danmaku-live-v1";

  DanmakuBannerSnapshot banner;
  QString draft;

  Json toJson() const { return Json{{"banner", banner.toJson()}, {"draft", draft.toStdString()}}; }
  static DanmakuLiveState fromJson(const Json& json);

  // Compact JSON bytes; no value when the state cannot be encoded.
  std::optional<QByteArray> encoded() const;
  static std::optional<DanmakuLiveState> decode(const QByteArray& bytes);

  // The stored state; no value when nothing is stored, the value is not bytes, or any part
  // of it fails to decode (there is no partial restore, except that an unreadable stage
  // effect is left out). Never writes.
  static std::optional<DanmakuLiveState> load(const Defaults& defaults);

  friend bool operator==(const DanmakuLiveState& a, const DanmakuLiveState& b) {
    return a.banner == b.banner && canonicallyEqual(a.draft, b.draft);
  }
};

}  // namespace lumivane
