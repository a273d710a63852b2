#pragma once

#include "model/catalogs/danmaku_frame_descriptor.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// The frames a sign can be shown in, read from the bundle's "Frames/frames_v1.json".
// Reading is all or nothing: any failure gives the catalogue holding only the built-in
// "none" frame, and lookups always fall back to the "none" entry, so nothing reaches the user.
struct DanmakuFrameCatalog {
  std::vector<DanmakuFrameDescriptor> frames;  // in file order

  // The catalogue of the application bundle, read once on first use and never reloaded.
  // Thread-safe initialisation; read-only afterwards.
  static const DanmakuFrameCatalog& shared();

  // Reads "frames_v1.json" from the bundle's "Frames" folder, else from the bundle root.
  static DanmakuFrameCatalog loadBundled();
  static DanmakuFrameCatalog loadFile(const QString& path);
  // Decodes a whole file; never fails. A list without a "none" entry gets the built-in one
  // in front; a list with its own "none" keeps it, and that entry serves every fallback.
  static DanmakuFrameCatalog decode(const QByteArray& utf8Json);
  static DanmakuFrameCatalog noneOnly() { return {{DanmakuFrameDescriptor::none()}}; }

  // The first entry with exactly this id.
  std::optional<DanmakuFrameDescriptor> find(const QString& id) const;
  // The enabled entry of this id, whatever its layer; otherwise the "none" entry.
  DanmakuFrameDescriptor descriptor(const QString& id) const;
  // The enabled entry of this id when its layer is "ledFrame"; otherwise the "none" entry.
  DanmakuFrameDescriptor ledFrameDescriptor(const QString& id) const;

  friend bool operator==(const DanmakuFrameCatalog&, const DanmakuFrameCatalog&) = default;

 private:
  const DanmakuFrameDescriptor* entry(const QString& id) const;
  const DanmakuFrameDescriptor& noneEntry() const;
};

}  // namespace lumivane
