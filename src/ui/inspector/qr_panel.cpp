#include "ui/inspector/qr_panel.h"

#include "content/qr_board.h"
#include "model/sign/sign_model.h"
#include "ui/inspector/qr_preview.h"
#include "ui/panels/qr_display_controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;

}  // namespace

QRPanel::QRPanel(QRBoard& qr, SignModel& model, std::function<GridLayout()> grid, QWidget* parent)
    : QWidget(parent), qr_(qr), model_(model), grid_(std::move(grid)) {
  setObjectName(QStringLiteral("QRPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  layout->addWidget(new QLabel(tr("Link URL"), this));

  field_ = new QLineEdit(this);
  const QString fieldTitle = tr("Link URL", "QR board: destination field");
  field_->setPlaceholderText(fieldTitle);
  field_->setAccessibleName(fieldTitle);
  // Only the user's edits are written, each one as it happens; the text set from the board
  // is never written back.
  connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { qr_.setContent(text); });
  layout->addWidget(field_);

  auto* previewRow = new QHBoxLayout;
  previewRow->addStretch();
  preview_ = new QRPreview(this);
  previewRow->addWidget(preview_);
  previewRow->addStretch();
  layout->addLayout(previewRow);

  controls_ = new QRDisplayControls(qr_, grid_, std::nullopt, this);
  layout->addWidget(controls_);

  backToMessage_ = new QPushButton(tr("Back to Message"), this);
  connect(backToMessage_, &QPushButton::clicked, this, &QRPanel::backToMessage);
  layout->addWidget(backToMessage_, 0, Qt::AlignLeading);

  hint_ = new QLabel(tr("Phones scan the code straight off the board — shorter links keep the modules larger and "
                        "scan more easily.",
                        "QR board: usage hint"),
                     this);
  hint_->setWordWrap(true);
  hint_->setProperty("secondary", true);
  layout->addWidget(hint_);
  layout->addStretch();

  connect(&qr_, &ObservableObject::didChange, this, &QRPanel::refresh);
  // The LED pitch decides the board's grid, and with it whether the code fits.
  connect(&model_, &ObservableObject::didChange, controls_, &QRDisplayControls::refresh);
  refresh();
}

void QRPanel::refresh() {
  // Rewriting the field under the cursor would move it: only a change made elsewhere is shown.
  if (field_->text() != qr_.content()) field_->setText(qr_.content());
  const std::optional<QRBoard::Matrix>& matrix = qr_.matrix();
  preview_->setImage(matrix ? matrix->makeImage(0) : QImage());
  preview_->setVisible(!preview_->image().isNull());
  backToMessage_->setVisible(qr_.isShowing());
  hint_->setVisible(qr_.status(qr_.content(), grid_()) != QRBoard::Status::linkRequired);
}

void QRPanel::backToMessage() {
  qr_.setIsShowing(false);
  model_.setOverlayKind(DynamicOverlayKind::none);
}

}  // namespace lumivane
