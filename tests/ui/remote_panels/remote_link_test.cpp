/*
 * Exercises a RemoteLink through its two buttons and its layout. Opening goes through the
 * replaceable openURL function, which the test swaps for a recorder so no browser starts; copying
 * goes through the real application clipboard. The last test resizes the widget to see the address
 * wrap and the buttons change between a row and a stack.
 */
#include "ui/remote_panels/remote_link.h"

#include "ui/remote_panels/address_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace lumivane {
namespace {

TEST(RemoteLinkTest, OpensOnlyWebAddressesInTheBrowser) {
  struct Case {
    const char* address;
    bool opens;
  };
  const Case cases[] = {
      {"http://studio.local:7878", true},
      {"https://rooms.example.net/r/abc?k=1", true},
      {"HTTPS://ROOMS.EXAMPLE.NET/r/abc", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://studio.local/", false},
      {"x-scheme-handler://run?cmd=1", false},
      {"studio.local:7878", false},
      {"http://", false},
      {"http://exa mple.com/", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    RemoteLink link(QString::fromLatin1(c.address));
    std::vector<QUrl> opened;
    // Replaced after construction and before the click, so the link must look the function up when
    // the button is pressed.
    link.openURL = [&](const QUrl& url) { opened.push_back(url); };
    link.openButton()->click();
    // Stops here on a wrong count, so that front() is never called on an empty list.
    ASSERT_EQ(opened.size(), c.opens ? 1U : 0U);
    if (c.opens) {
      EXPECT_EQ(opened.front(), QUrl(QString::fromLatin1(c.address)));
    }
  }
}

TEST(RemoteLinkTest, CopyReplacesWhatTheClipboardHeld) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Known other text, so that a copy that does nothing cannot pass on what the clipboard held
  // before.
  clipboard->setText(QStringLiteral("something else"));
  RemoteLink link(QStringLiteral("http://studio.local:7878/audience"));
  EXPECT_EQ(link.addressText()->toPlainText(), QStringLiteral("http://studio.local:7878/audience"));
  link.copyButton()->click();
  EXPECT_EQ(clipboard->text(), QStringLiteral("http://studio.local:7878/audience"));

  // A changed address is what the next copy takes.
  link.setAddress(QStringLiteral("http://stage.local:7878"));
  link.copyButton()->click();
  EXPECT_EQ(clipboard->text(), QStringLiteral("http://stage.local:7878"));
}

TEST(RemoteLinkTest, ALongAddressWrapsAndANarrowPanelStacksTheButtons) {
  // 28 characters and then 120 letters without a break, 148 in all.
  const QString address = QStringLiteral("https://rooms.example.net/r/") + QString(120, QLatin1Char('a'));
  RemoteLink link(address);
  link.resize(600, link.heightForWidth(600));
  link.show();
  EXPECT_FALSE(link.buttonsStacked());
  // Wrapped onto several lines within the width, though the address has no space to break at.
  EXPECT_LE(link.addressText()->width(), 600);
  // Taller than two lines of its font, so the text has wrapped and is not merely cut off at the
  // edge.
  EXPECT_GT(link.addressText()->height(), 2 * link.addressText()->fontMetrics().height());

  // Room for one button and 20 px more, too little for two side by side.
  const int narrow = link.copyButton()->sizeHint().width() + 20;
  link.resize(narrow, 400);
  EXPECT_TRUE(link.buttonsStacked());
  // The stacked flag changes with the resize itself, but the buttons get their new places when the
  // layout runs, so their positions are waited for.
  EXPECT_TRUE(QTest::qWaitFor([&] { return link.openButton()->y() > link.copyButton()->y(); }));
  EXPECT_LE(link.openButton()->geometry().right(), narrow);

  // Widening the link again must undo the stacking.
  link.resize(600, 400);
  EXPECT_FALSE(link.buttonsStacked());
}

}  // namespace
}  // namespace lumivane
