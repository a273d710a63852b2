/*
 * Works out what a board shows and puts it into words. A full-board QR code comes before an
 * overlay, and an overlay before the message; text resolves that order through current, while
 * select changes the QR board and the model behind it.
 */
#include "content/sign_content.h"

#include "content/qr_board.h"
#include "model/sign/label_text.h"
#include "model/sign/sign_model.h"

namespace lumivane {
namespace {

constexpr LabelText kQRCodeTitle = QT_TRANSLATE_NOOP3("SignContent", "QR Code", "");
constexpr LabelText kMessageTitle = QT_TRANSLATE_NOOP3("SignContent", "Message", "");

}  // namespace

SignContent SignContent::current(const SignModel& model, const QRBoard& qr, const std::optional<GridLayout>& grid) {
  if (qr.isShowingFullScreen()) {
    // Without a grid the fit check is skipped; with one, any status but showingCode falls through
    // to the overlay or message.
    if (!grid || qr.status(qr.content(), *grid) == QRBoardStatus::showingCode) return qrCode();
  }
  const DynamicOverlayKind kind = model.overlayKind();
  return kind == DynamicOverlayKind::none ? message() : overlay(kind);
}

QString SignContent::text(const SignModel& model, const QRBoard& qr, const std::optional<GridLayout>& grid) {
  const SignContent shown = current(model, qr, grid);
  switch (shown.kind()) {
    case Kind::qrCode:
      return qr.content();
    case Kind::message:
      return model.message();
    case Kind::overlay:
      return label(shown.overlayKind());
  }
  return {};
}

void SignContent::select(DynamicOverlayKind kind, SignModel& model, QRBoard& qr) {
  // Done even when the kind stays the same, since a full-board code would otherwise still come
  // first in current.
  qr.setIsShowing(false);
  if (model.overlayKind() != kind) model.setOverlayKind(kind);
}

QString SignContent::title() const {
  switch (kind_) {
    case Kind::qrCode:
      return kQRCodeTitle.translated("SignContent");
    case Kind::message:
      return kMessageTitle.translated("SignContent");
    case Kind::overlay:
      return label(overlayKind_);
  }
  return {};
}

}  // namespace lumivane
