/*
 * Serializes a board configuration, its view size and its pixel size into one byte string that
 * identifies the picture. Each overload reduces its type to a few primitive stream writes, and the
 * compound types chain through the simpler ones. The key function fixes the order of the fields,
 * and equal input written in that order gives equal bytes. A field that changes the picture has to
 * be written here, or two different pictures would share a key.
 */
#include "ui/thumbnails/thumbnail_picture_key.h"

#include <QDataStream>
#include <QIODevice>

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

namespace lumivane {
namespace {

// Writes values in a fixed binary form; every variable-length part carries its length, so
// the concatenation reads back one way only.
class KeyWriter {
 public:
  explicit KeyWriter(QByteArray& bytes) : stream_(&bytes, QIODevice::WriteOnly) {
    // Pinned so the bytes do not depend on the library's default stream version.
    stream_.setVersion(QDataStream::Qt_6_0);
    stream_.setFloatingPointPrecision(QDataStream::DoublePrecision);
  }

  KeyWriter& operator<<(bool value) {
    stream_ << value;
    return *this;
  }
  KeyWriter& operator<<(double value) {
    stream_ << value;
    return *this;
  }
  // A bool still takes its own overload, because a non-template wins an equal match. Other
  // integers widen to 8 bytes, so an int and a qint64 of equal value write the same.
  template <typename Integer>
  requires std::is_integral_v<Integer> KeyWriter& operator<<(Integer value) {
    stream_ << static_cast<qint64>(value);
    return *this;
  }
  KeyWriter& operator<<(float value) { return *this << static_cast<double>(value); }
  KeyWriter& operator<<(const QString& value) {
    // The stream marks a null string differently from an empty one, so the two give different
    // keys.
    stream_ << value;
    return *this;
  }
  KeyWriter& operator<<(const QByteArray& value) {
    stream_ << value;
    return *this;
  }
  template <typename Enum>
  requires std::is_enum_v<Enum> KeyWriter& operator<<(Enum value) { return *this << static_cast<qint64>(value); }
  // No count is written, since N is fixed by the type.
  template <typename T, std::size_t N>
  KeyWriter& operator<<(const std::array<T, N>& values) {
    for (const T& value : values) *this << static_cast<double>(value);
    return *this;
  }
  // The count goes first, so {1, 2} followed by {3} differs from {1} followed by {2, 3}.
  template <typename T>
  KeyWriter& operator<<(const std::vector<T>& values) {
    *this << static_cast<qint64>(values.size());
    for (const T& value : values) *this << value;
    return *this;
  }
  template <typename T>
  KeyWriter& operator<<(const std::optional<T>& value) {
    *this << value.has_value();
    // An absent double takes one byte, the flag; a present one takes nine.
    if (value) *this << *value;
    return *this;
  }
  KeyWriter& operator<<(const QSizeF& size) { return *this << size.width() << size.height(); }
  KeyWriter& operator<<(const QSize& size) {
    return *this << static_cast<qint64>(size.width()) << static_cast<qint64>(size.height());
  }
  KeyWriter& operator<<(const GridLayout& grid) { return *this << grid.rows << grid.columns << grid.cellSize; }
  KeyWriter& operator<<(const Font& font) {
    return *this << font.postScriptName << font.filePath << static_cast<qint64>(font.faceIndex) << font.pointSize
                 << font.weightAxisValue << font.monospacedDigits;
  }
  KeyWriter& operator<<(const FontSelection& selection) {
    *this << selection.fontId << selection.postScriptName << selection.systemWeight << selection.supportsVertical
          << selection.recommendedVariant << selection.resolvedRevision << selection.usesMonospacedDigits
          << (selection.frozenFont != nullptr);
    // The face's contents are written rather than its address, so equal faces held in separate
    // objects give equal bytes.
    if (selection.frozenFont) *this << selection.frozenFont->face;
    return *this;
  }
  KeyWriter& operator<<(const GraphicEQFrame& frame) { return *this << frame.bands << frame.peakRows; }
  KeyWriter& operator<<(const TextMask& mask) {
    return *this << mask.size << static_cast<qint64>(mask.bytesPerRow) << mask.pixels << mask.emojiPixels;
  }

 private:
  QDataStream stream_;
};

}  // namespace

QByteArray thumbnailPictureKey(const BoardConfiguration& c, QSizeF points, QSize pixels) {
  QByteArray key;
  KeyWriter out(key);
  // Two doubles and two 64-bit integers, so each key opens with 32 bytes of sizes.
  out << points << pixels;
  // The clocks are part of the key, so configurations at 0 s and 1/15 s count as different
  // pictures.
  out << c.message << c.isRainbow << c.boardTint << c.materialStyle << c.legacyLevels << c.directLevels
      << c.scrollSpeedMultiplier << c.playbackMode << c.scrollAxis << c.textScale << c.fontSelection << c.ledPitch
      << c.isCameraSafe << c.allowsPortraitTate << c.tintScale << c.timestamp << c.scrollTimestamp << c.isDisplayActive
      << c.ledFrameLevels << c.ledTextReserve << c.directLayout << c.directSecondaryLevels << c.directCellTints
      << c.directSecondaryCellTints << c.secondaryTint << c.bannerPaint.has_value() << c.bannerTint
      << c.textEffectUniform << c.boardFieldUniform << c.graphicEQFrame << c.cameraMosaicEnabled
      << (c.cameraTexture != nullptr);
  // A ready mask replaces the message's text: its pixels are the text.
  out << (c.textMaskOverride != nullptr);
  if (c.textMaskOverride) out << *c.textMaskOverride;
  return key;
}

}  // namespace lumivane
