#include "platform/desktop/display_identity.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumivane {
namespace {

struct DisplayDescription {
  QString manufacturer, model, serialNumber, connectorName;
  std::uint32_t number() const { return displayNumber(manufacturer, model, serialNumber, connectorName); }
};

// Stored display lists hold these numbers: a change of the hash, of the separator or of which
// parts are hashed loses every stored display.
TEST(DisplayNumberTest, KnownDisplaysKeepTheirNumbers) {
  // With no description the connector name alone is hashed: FNV-1a's published value for "a".
  EXPECT_EQ((DisplayDescription{"", "", "", "a"}.number()), 0xe40c292cu);
  // The three parts joined by U+001F; the connector does not count beside a serial number.
  EXPECT_EQ((DisplayDescription{"DEL", "DELL U2720Q", "CN0ABC123", "DP-1"}.number()), 0x61c76611u);
  EXPECT_EQ((DisplayDescription{"DEL", "DELL U2720Q", "CN0ABC123", "HDMI-2"}.number()), 0x61c76611u);
}

TEST(DisplayNumberTest, WhatTellsTwoDisplaysApart) {
  struct Case {
    const char* what;
    DisplayDescription first, second;
    bool same;
  };
  const std::vector<Case> cases = {
      {"the same display", {"DEL", "U2720Q", "SN1", "DP-1"}, {"DEL", "U2720Q", "SN1", "DP-1"}, true},
      {"one display moved to another connector",
       {"DEL", "U2720Q", "SN1", "DP-1"},
       {"DEL", "U2720Q", "SN1", "DP-2"},
       true},
      {"two displays of one model", {"DEL", "U2720Q", "SN1", "DP-1"}, {"DEL", "U2720Q", "SN2", "DP-1"}, false},
      {"two models", {"DEL", "U2720Q", "SN1", "DP-1"}, {"DEL", "U2721Q", "SN1", "DP-1"}, false},
      {"two manufacturers", {"DEL", "U2720Q", "SN1", "DP-1"}, {"AUS", "U2720Q", "SN1", "DP-1"}, false},
      {"two displays without serial numbers", {"DEL", "U2720Q", "", "DP-1"}, {"DEL", "U2720Q", "", "DP-2"}, false},
      {"two undescribed displays", {"", "", "", "DP-1"}, {"", "", "", "DP-2"}, false},
      {"text moved between parts", {"DE", "LU2720Q", "SN1", "DP-1"}, {"DEL", "U2720Q", "SN1", "DP-1"}, false},
      {"a model alone beside the same connector alone", {"", "DP-1", "", ""}, {"", "", "", "DP-1"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.first.number() == c.second.number(), c.same) << c.what;
  }
}

TEST(DisplayNumberTest, NeverZero) {
  // FNV-1a of this connector name is exactly 0, which no display number may be.
  EXPECT_EQ((DisplayDescription{"", "", "", "HDMI-0fw8EJ"}.number()), 1u);
  EXPECT_NE((DisplayDescription{"", "", "", ""}.number()), 0u);
}

TEST(DisplayNumberTest, AScreenIsNumberedByWhatItSaysOfItself) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(displayNumber(*screen),
            displayNumber(screen->manufacturer(), screen->model(), screen->serialNumber(), screen->name()));
}

TEST(DisplayNameTest, ManufacturerAndModelElseTheConnector) {
  struct Case {
    QString manufacturer, model, connectorName, expected;
  };
  const std::vector<Case> cases = {
      {"Dell", "U2720Q", "DP-1", "Dell U2720Q"},
      {"Dell", "", "DP-1", "Dell"},
      {"", "U2720Q", "DP-1", "U2720Q"},
      {"", "", "DP-1", "DP-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayName(c.manufacturer, c.model, c.connectorName), c.expected)
        << c.manufacturer.toStdString() << " / " << c.model.toStdString();
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(displayName(*screen), displayName(screen->manufacturer(), screen->model(), screen->name()));
}

}  // namespace
}  // namespace lumivane
