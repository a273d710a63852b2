#pragma once

#include <QLatin1String>
#include <QString>

namespace lumivane {

struct FontCatalog;

// A sign's font is stored and exchanged as a plain string identifier:
//   "system-heavy"            the system font in heavy weight (the default);
//   "device:" + PostScript    an installed system face;
//   anything else             a catalogue font identifier.
// Identifiers are compared exactly and case-sensitively.
inline constexpr QLatin1String kSystemHeavyFontId("system-heavy");
inline constexpr QLatin1String kDeviceFontIdPrefix("device:");

// What an identifier names.
struct FontIdKind {
  enum class Case { catalog, device, system };

  Case kind = Case::system;
  // The catalogue identifier, or the device face's PostScript name; empty for the system font.
  QString value;

  static FontIdKind catalog(QString id) { return {Case::catalog, std::move(id)}; }
  static FontIdKind device(QString postScriptName) { return {Case::device, std::move(postScriptName)}; }
  static FontIdKind system() { return {Case::system, {}}; }

  friend bool operator==(const FontIdKind&, const FontIdKind&) = default;
};

// "system-heavy" and the bare "device:" are the system font; "device:" with a name is that
// face; every other string, the empty one included, is a catalogue identifier.
FontIdKind classifyFontId(const QString& fontId);

// The identifier the sign model keeps when it restores stored state. Device identifiers
// and "system-heavy" are kept as they are (a missing device face falls back when drawing
// and returns once it is installed again); a catalogue identifier is kept while `catalog`
// lists it, whether or not the font is installed, and becomes "system-heavy" otherwise.
// A catalogue that failed to load (the empty catalogue) can't tell: then a well-formed
// catalogue identifier is kept, so that a damaged bundle does not erase the user's choice.
QString resolveStoredFontId(const QString& fontId, const FontCatalog& catalog);

}  // namespace lumivane
