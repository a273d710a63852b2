#pragma once

#include "platform/fonts/pinned_fonts.h"
#include "text/font_selection.h"
#include "text/text_mask.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace lumivane::testing {

// Suites that rasterise pin the fonts before fontconfig starts, so mask sizes are the same on
// every machine.
inline const bool kTextMaskFontsPinned = pinTestFonts().ok;

class PinnedFontsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kTextMaskFontsPinned) << "the pinned font files are missing"; }
};

// A selection of a pinned face by PostScript name ("DejaVuSans", "DejaVuSansMono", "Inter").
inline FontSelection namedSelection(const char* postScriptName, bool supportsVertical = true) {
  FontSelection selection;
  selection.fontId = QStringLiteral("device:") + QLatin1String(postScriptName);
  selection.postScriptName = QString::fromLatin1(postScriptName);
  selection.supportsVertical = supportsVertical;
  return selection;
}

inline const std::uint8_t* pixelAt(const QByteArray& bytes, const QSize& size, int x, int y) {
  return reinterpret_cast<const std::uint8_t*>(bytes.constData()) + (std::int64_t{y} * size.width() + x) * 4;
}

inline int alphaAt(const QByteArray& bytes, const QSize& size, int x, int y) { return pixelAt(bytes, size, x, y)[3]; }

// Pixels whose alpha is above the ink threshold.
inline std::int64_t inkPixelCount(const QByteArray& bytes) {
  std::int64_t count = 0;
  for (qsizetype i = 3; i < bytes.size(); i += 4) count += static_cast<std::uint8_t>(bytes[i]) > 8 ? 1 : 0;
  return count;
}

inline bool allZero(const QByteArray& bytes) {
  for (char byte : bytes) {
    if (byte != 0) return false;
  }
  return true;
}

// Whether every pixel is white at its alpha (blue = green = red = alpha).
inline bool isWhiteOnly(const QByteArray& bytes) {
  for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
    if (bytes[i] != bytes[i + 3] || bytes[i + 1] != bytes[i + 3] || bytes[i + 2] != bytes[i + 3]) return false;
  }
  return true;
}

// Whether some pixel is coloured: its channels differ.
inline bool hasColoredPixel(const QByteArray& bytes) {
  for (qsizetype i = 0; i + 3 < bytes.size(); i += 4) {
    if (static_cast<std::uint8_t>(bytes[i + 3]) > 64 && (bytes[i] != bytes[i + 1] || bytes[i + 1] != bytes[i + 2])) {
      return true;
    }
  }
  return false;
}

// The identifier a map pixel carries: red + 256 × green.
inline int identifierAt(const QByteArray& map, const QSize& size, int x, int y) {
  const std::uint8_t* pixel = pixelAt(map, size, x, y);
  return pixel[2] + 256 * pixel[1];
}

}  // namespace lumivane::testing
