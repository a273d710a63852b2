/*
 * Decodes the icon's data URI back to a PNG and samples its pixels, so the picture is checked
 * rather than the encoded bytes.
 */
#include "remote/pages/application_icon_uri.h"

#include <QImage>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(ApplicationIconUriTest, IsA64PixelPngOfTheLampGrid) {
  const QString& uri = applicationIconDataURI();
  const QString prefix = QStringLiteral("data:image/png;base64,");
  // Fatal on failure, since the prefix length decides where the base64 payload starts.
  ASSERT_TRUE(uri.startsWith(prefix));
  EXPECT_FALSE(uri.contains('\n'));
  const QByteArray png = QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1());
  QImage image;
  ASSERT_TRUE(image.loadFromData(png, "PNG"));
  EXPECT_EQ(image.size(), QSize(64, 64));
  // Lamps at the cell centres, transparent between them and in the corners.
  EXPECT_EQ(image.pixelColor(32, 32), QColor(0xff, 0xb0, 0x20));
  EXPECT_EQ(image.pixelColor(10, 53), QColor(0xff, 0xb0, 0x20));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(21, 32).alpha(), 0);
  // Equal addresses show that repeated calls return one shared string.
  EXPECT_EQ(&applicationIconDataURI(), &uri);
}

}  // namespace
}  // namespace lumivane
