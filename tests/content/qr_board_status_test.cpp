#include "content/qr_board_status.h"

#include "platform/localization.h"

namespace lumivane {
namespace {

// The titles the status line shows, and their German catalogue entries (which only a title
// spelled exactly as in the code finds).
TEST(QRBoardStatusTest, TitlesAreLocalisedCatalogueTexts) {
  struct Case {
    QRBoardStatus status;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {QRBoardStatus::linkRequired, "Link Required", "Link erforderlich"},
      {QRBoardStatus::linkTooLong, "This link is too long to encode.", "Dieser Link ist zu lang für einen QR-Code."},
      {QRBoardStatus::tooLarge, "QR Code Too Large", "QR-Code zu groß"},
      {QRBoardStatus::readyToShow, "Ready to Show", "Bereit zum Anzeigen"},
      {QRBoardStatus::showingCode, "Showing QR Code", "QR-Code wird angezeigt"},
  };
  for (const auto& c : cases) {
    const QString english = title(c.status);
    EXPECT_EQ(english, QString::fromUtf8(c.english));
    EXPECT_EQ(Localization::text(QStringLiteral("de"), "QRBoard", english.toUtf8().constData(), nullptr),
              QString::fromUtf8(c.german))
        << c.english;
  }
}

}  // namespace
}  // namespace lumivane
