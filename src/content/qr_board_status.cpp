/*
 * Turns a status into localised text through a table indexed by the enum value.
 */
#include "content/qr_board_status.h"

#include "platform/localization.h"

#include <QtGlobal>

namespace lumivane {
namespace {

// Must keep the order of the QRBoardStatus enumerators, one title for each, since title() does not
// check the index.
constexpr const char* kTitles[] = {
    QT_TRANSLATE_NOOP("QRBoard", "Link Required"),     QT_TRANSLATE_NOOP("QRBoard", "This link is too long to encode."),
    QT_TRANSLATE_NOOP("QRBoard", "QR Code Too Large"), QT_TRANSLATE_NOOP("QRBoard", "Ready to Show"),
    QT_TRANSLATE_NOOP("QRBoard", "Showing QR Code"),
};

}  // namespace

QString title(QRBoardStatus status) {
  return Localization::text("QRBoard", kTitles[static_cast<int>(status)], nullptr);
}

}  // namespace lumivane
