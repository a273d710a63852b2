/*
 * Compares the image made from a QR matrix with the matrix itself, pixel by pixel and at several
 * margins, and checks that an inconsistent matrix or an impossible margin gives a null image.
 */
#include "content/qr_board.h"
#include "qr_test_support.h"

namespace lumivane {
namespace {

// Every module is one pixel at (margin + column, margin + row), black when dark; the margin
// is white; the image is opaque.
void expectImageOfMatrix(const QImage& image, const QRMatrix& matrix, int margin) {
  // A failed assertion leaves only this helper, so the calling test goes on with its next image.
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.width(), matrix.size + 2 * margin);
  ASSERT_EQ(image.height(), matrix.size + 2 * margin);
  EXPECT_FALSE(image.hasAlphaChannel());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int row = y - margin, column = x - margin;
      // Margin pixels have a row or column outside the matrix, so the range is tested before
      // isDark is asked.
      const bool dark =
          row >= 0 && row < matrix.size && column >= 0 && column < matrix.size && matrix.isDark(row, column);
      ASSERT_EQ(image.pixel(x, y), dark ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << x << ", " << y;
    }
  }
}

TEST(QRMatrixImageTest, OnePixelPerModuleInsideAWhiteMargin) {
  const auto small = QRBoard::makeMatrix(QStringLiteral("A"));
  const auto large = QRBoard::makeMatrix(QStringLiteral("https://example.com/").repeated(10));
  ASSERT_TRUE(small && large);
  for (const int margin : {4, 0, 1}) {
    SCOPED_TRACE(margin);
    expectImageOfMatrix(small->makeImage(margin), *small, margin);
    expectImageOfMatrix(large->makeImage(margin), *large, margin);
  }
  // The sign image's quiet zone: 29 × 29, the finder's dark corner module at (4, 4).
  const QImage image = small->makeImage(4);
  EXPECT_EQ(image.size(), QSize(29, 29));
  EXPECT_EQ(image.pixel(4, 4), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(QRMatrixImageTest, NullImageForAnInvalidMatrixOrMargin) {
  const auto code = QRBoard::makeMatrix(QStringLiteral("A"));
  ASSERT_TRUE(code);
  QRMatrix shortCells = *code;
  // One cell short, 440 for 441 modules, is enough to refuse the matrix.
  shortCells.cells.pop_back();
  EXPECT_TRUE(shortCells.makeImage(4).isNull());
  EXPECT_TRUE(QRMatrix{}.makeImage(4).isNull());
  EXPECT_TRUE(code->makeImage(-1).isNull());
  // Twice this margin plus the 21 modules does not fit in an int, so the margin has to be refused
  // and not added up.
  EXPECT_TRUE(code->makeImage(std::numeric_limits<int>::max()).isNull());
}

}  // namespace
}  // namespace lumivane
