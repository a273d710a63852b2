#include "ui/panels/remote_qr_code.h"

#include "content/qr_board.h"
#include "support/qr_reader.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// The card as it appears on a screen of the given pixel density.
QImage renderCard(RemoteQRCode& card, qreal devicePixelRatio) {
  QImage picture(card.size() * devicePixelRatio, QImage::Format_RGB32);
  picture.setDevicePixelRatio(devicePixelRatio);
  picture.fill(Qt::darkGray);
  card.render(&picture);
  return picture;
}

TEST(RemoteQRCodeTest, ARenderedCardScansBackToItsAddress) {
  struct Case {
    const char* address;
    qreal devicePixelRatio;
  };
  const Case cases[] = {
      {"http://studio.local:7878", 1},
      {"http://studio.local:7878/audience", 1},
      {"http://a-rather-long-host-name-for-a-stage-computer.local:7878/audience", 1},
      {"http://studio.local:7878/audience", 2},
      {"https://rooms.example.net/r/8f2c1a7e9b3d4c5f?k=Zm9vYmFyYmF6", 1.5},
  };
  for (const Case& c : cases) {
    const QString address = QString::fromLatin1(c.address);
    SCOPED_TRACE(c.address);
    SCOPED_TRACE(c.devicePixelRatio);
    RemoteQRCode card(address);
    EXPECT_EQ(card.size(), QSize(116, 116));
    EXPECT_EQ(card.accessibleName(), QStringLiteral("Live Link"));
    EXPECT_EQ(card.accessibleDescription(), address);
    EXPECT_EQ(testing::readQRCodes(renderCard(card, c.devicePixelRatio)), QStringList{address});
  }
}

TEST(RemoteQRCodeTest, ModulesAreWholeDevicePixelsCentredOnTheCard) {
  struct Case {
    int imageSide;  // modules, quiet zone included
    qreal ratio;
    QRect expected;
  };
  const Case cases[] = {
      {29, 1, {14, 14, 87, 87}},      // 3 px per module: 96 / 29
      {29, 2, {29, 29, 174, 174}},    // 6 px per module
      {33, 1.5, {21, 21, 132, 132}},  // 144 px frame, 4 px per module, on a 174 px card
      {97, 1, {10, 10, 96, 96}},      // finer than a pixel a module: squeezed into the frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.imageSide);
    EXPECT_EQ(RemoteQRCode::codeRect(c.imageSide, c.ratio), c.expected);
  }
}

TEST(RemoteQRCodeTest, AnAddressTooLongToEncodeShowsAsBlackTextAndIsNotCached) {
  const QString tooLong(QRBoard::kMaxEncodedBytes + 1, QLatin1Char('x'));
  const std::size_t before = RemoteQRCode::cachedImageCount();
  RemoteQRCode card(tooLong);
  EXPECT_EQ(RemoteQRCode::qrImage(tooLong), std::nullopt);
  EXPECT_EQ(RemoteQRCode::cachedImageCount(), before);
  const auto* text = card.findChild<QLabel*>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->isHidden());
  EXPECT_EQ(text->text(), tooLong);
  EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_TRUE(testing::readQRCodes(renderCard(card, 1)).isEmpty());

  // A card that later gets a short address shows its code instead.
  card.setAddress(QStringLiteral("http://studio.local:7878"));
  EXPECT_TRUE(text->isHidden());
  EXPECT_EQ(testing::readQRCodes(renderCard(card, 1)), QStringList{QStringLiteral("http://studio.local:7878")});
}

TEST(RemoteQRCodeTest, ThirtyTwoAddressesFillTheCacheAndTheNextLeavesOnlyItself) {
  const auto address = [](int i) { return QStringLiteral("http://cache-%1.local:7878").arg(i); };
  // The cache is the process's: first bring it to a known state, emptied down to one image.
  int next = 0;
  std::size_t previous = RemoteQRCode::cachedImageCount();
  for (;; ++next) {
    ASSERT_TRUE(RemoteQRCode::qrImage(address(next)));
    const std::size_t now = RemoteQRCode::cachedImageCount();
    ASSERT_LE(now, RemoteQRCode::kCacheLimit);
    if (now < previous) break;
    previous = now;
  }
  ASSERT_EQ(RemoteQRCode::cachedImageCount(), 1U);
  const int first = next;
  for (int i = 1; i < 32; ++i) ASSERT_TRUE(RemoteQRCode::qrImage(address(first + i)));
  EXPECT_EQ(RemoteQRCode::cachedImageCount(), 32U);
  // A hit is answered from the cache and stores nothing.
  ASSERT_TRUE(RemoteQRCode::qrImage(address(first)));
  EXPECT_EQ(RemoteQRCode::cachedImageCount(), 32U);

  ASSERT_TRUE(RemoteQRCode::qrImage(address(first + 32)));
  EXPECT_EQ(RemoteQRCode::cachedImageCount(), 1U);
  ASSERT_TRUE(RemoteQRCode::qrImage(address(first + 32)));
  EXPECT_EQ(RemoteQRCode::cachedImageCount(), 1U);
}

}  // namespace
}  // namespace lumivane
