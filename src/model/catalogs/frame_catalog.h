#pragma once

#include "model/catalogs/frame_descriptor.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace lumivane {

// The frames a sign can be shown in, read from the bundle's "Frames/frames_v1.json".
// Reading is all or nothing: any failure gives the catalogue holding only the built-in
// "none" frame, and lookups always fall back to the "none" entry, so nothing reaches the user.
struct FrameCatalog {
  std::vector<FrameDescriptor> frames;  // in file order

  // The catalogue of the application bundle, read once on first use and never reloaded.
  // Thread-safe initialisation; read-only afterwards.
  static const FrameCatalog& shared();

  // Reads "frames_v1.json" from the bundle's "Frames" folder, else from the bundle root.
  static FrameCatalog loadBundled();
  static FrameCatalog loadFile(const QString& path);
  // Decodes a whole file; never fails. A list without a "none" entry gets the built-in one
  // in front; a list with its own "none" keeps it, and that entry serves every fallback.
  static FrameCatalog decode(const QByteArray& utf8Json);
  static FrameCatalog noneOnly() { return {{FrameDescriptor::none()}}; }

  // The first entry with exactly this id.
  std::optional<FrameDescriptor> find(const QString& id) const;
  // The enabled entry of this id, whatever its layer; otherwise the "none" entry.
  FrameDescriptor descriptor(const QString& id) const;
  // The enabled entry of this id when its layer is "ledFrame"; otherwise the "none" entry.
  FrameDescriptor ledFrameDescriptor(const QString& id) const;

  friend bool operator==(const FrameCatalog&, const FrameCatalog&) = default;

 private:
  const FrameDescriptor* entry(const QString& id) const;
  const FrameDescriptor& noneEntry() const;
};

}  // namespace lumivane
