#include "ui/inspector/qr_panel.h"

#include "content/qr_board.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"
#include "ui/inspector/qr_preview.h"
#include "ui/panels/qr_display_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A panel over a QR board and sign model of its own, on a board the code fits.
class QRPanelTest : public testing::TempDirTest {
 protected:
  Defaults defaults{path(QStringLiteral("defaults.json"))};
  SignModel model{defaults};
  QRBoard qr{defaults};
  QRPanel panel{qr, model, [] { return GridLayout{40, 80, QSizeF(4, 4)}; }};
};

TEST_F(QRPanelTest, AnEmptyLinkShowsNoPreviewNoHintAndNeedsALink) {
  EXPECT_EQ(panel.linkField()->text(), QString());
  EXPECT_EQ(panel.linkField()->placeholderText(), QStringLiteral("Link URL"));
  EXPECT_TRUE(panel.preview()->isHidden());
  EXPECT_TRUE(panel.hint()->isHidden());
  EXPECT_TRUE(panel.backToMessageButton()->isHidden());
  EXPECT_EQ(panel.controls()->statusLabel()->text(), QStringLiteral("Link Required"));

  // Shown with no link: the way back is still offered.
  qr.setIsShowing(true);
  EXPECT_FALSE(panel.backToMessageButton()->isHidden());
}

TEST_F(QRPanelTest, EachKeystrokeWritesTheLinkAndTheDrawingFollows) {
  QStringList written;
  QObject::connect(&qr, &ObservableObject::didChange, [&] { written << qr.content(); });
  QTest::keyClicks(panel.linkField(), QStringLiteral("ab"));

  EXPECT_EQ(written, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
  EXPECT_EQ(defaults.string(QRBoard::kContentKey), QStringLiteral("ab"));
  EXPECT_EQ(panel.preview()->image(), QRBoard::makeMatrix(QStringLiteral("ab"))->makeImage(0));
  EXPECT_FALSE(panel.preview()->isHidden());
  EXPECT_FALSE(panel.hint()->isHidden());
  EXPECT_EQ(panel.controls()->statusLabel()->text(), QStringLiteral("Ready to Show"));

  // Typing inside the text leaves the cursor where it is.
  QTest::keyClick(panel.linkField(), Qt::Key_Left);
  QTest::keyClicks(panel.linkField(), QStringLiteral("X"));
  EXPECT_EQ(qr.content(), QStringLiteral("aXb"));
  EXPECT_EQ(panel.linkField()->cursorPosition(), 2);
}

TEST_F(QRPanelTest, TheFieldFollowsALinkSetElsewhere) {
  qr.setContent(QStringLiteral("https://example.org"));
  EXPECT_EQ(panel.linkField()->text(), QStringLiteral("https://example.org"));

  qr.setContent(QString(3000, QLatin1Char('x')));
  EXPECT_TRUE(panel.preview()->isHidden()) << "a link too long to encode has no code to preview";
  EXPECT_FALSE(panel.hint()->isHidden());
  EXPECT_EQ(panel.controls()->statusLabel()->text(), QStringLiteral("This link is too long to encode."));
}

// A one-character link is 21 modules drawn over 96 pixels: a module is about 4.6 pixels wide,
// and a smoothed stretch would leave grey pixels at every module edge.
TEST_F(QRPanelTest, ThePreviewStretchesTheModulesWithHardEdges) {
  qr.setContent(QStringLiteral("A"));
  ASSERT_EQ(panel.preview()->image().size(), QSize(21, 21));
  ASSERT_EQ(panel.preview()->size(), QSize(QRPreview::kSide, QRPreview::kSide));

  const QImage drawn = panel.preview()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.size(), QSize(96, 96));
  QSet<QRgb> colours;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) colours.insert(drawn.pixel(x, y));
  }
  EXPECT_EQ(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
  // The finder pattern's dark outer ring ends at module 6 and its light separator is module 7;
  // module 7 starts at pixel 32 (7 × 96 / 21 = 32).
  EXPECT_EQ(drawn.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(drawn.pixel(31, 31), qRgb(0, 0, 0));
  EXPECT_EQ(drawn.pixel(33, 33), qRgb(255, 255, 255));
}

TEST_F(QRPanelTest, BackToMessageHidesTheCodeAndClearsTheOverlayInOneClick) {
  qr.setContent(QStringLiteral("A"));
  qr.setIsShowing(true);
  model.setOverlayKind(DynamicOverlayKind::countdown);
  ASSERT_FALSE(panel.backToMessageButton()->isHidden());

  panel.backToMessageButton()->click();
  EXPECT_FALSE(qr.isShowing());
  EXPECT_EQ(model.overlayKind(), DynamicOverlayKind::none);
  EXPECT_TRUE(panel.backToMessageButton()->isHidden());
  EXPECT_EQ(qr.content(), QStringLiteral("A"));
}

}  // namespace
}  // namespace lumivane
