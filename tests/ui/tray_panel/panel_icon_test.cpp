#include "ui/tray_panel/panel_icon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A desktop without an icon theme, for the duration of a test.
class WithoutIconThemeTest : public testing::Test {
 protected:
  void SetUp() override {
    searchPaths_ = QIcon::themeSearchPaths();
    QIcon::setThemeSearchPaths({});
  }
  void TearDown() override { QIcon::setThemeSearchPaths(searchPaths_); }

  QStringList searchPaths_;
};

TEST_F(WithoutIconThemeTest, ThePanelsIconsFallBackToTheirBundledDrawings) {
  for (const char* name : {"window-new", "mail-send", "system-users", "system-lock-screen"}) {
    SCOPED_TRACE(name);
    const QIcon icon = panelIcon(QString::fromLatin1(name));
    ASSERT_FALSE(icon.isNull());
    // Drawn, not only found: the SVG renderer is there and the drawing has ink.
    const QImage image = icon.pixmap(16, 16).toImage();
    ASSERT_FALSE(image.isNull());
    bool inked = false;
    for (int y = 0; y < image.height() && !inked; ++y) {
      for (int x = 0; x < image.width() && !inked; ++x) inked = qAlpha(image.pixel(x, y)) > 0;
    }
    EXPECT_TRUE(inked);
  }
  EXPECT_TRUE(panelIcon(QStringLiteral("no-such-icon")).isNull());
}

}  // namespace
}  // namespace lumivane
