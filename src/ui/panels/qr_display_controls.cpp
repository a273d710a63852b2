/*
 * Carries each control's change to the QR board and sets all controls back from it in refresh(),
 * which the board's didChange also triggers. The status is worked out anew each time from link()
 * and the grid closure, and decides whether the show switch can be used. The board is held by
 * reference and must outlive these controls.
 */
#include "ui/panels/qr_display_controls.h"

#include "ui/panels/pane_segmented_picker.h"
#include "ui/panels/pane_switch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;

// A link in either of these states can be put on the board.
bool canShow(QRBoard::Status status) {
  return status == QRBoard::Status::readyToShow || status == QRBoard::Status::showingCode;
}

}  // namespace

QRDisplayControls::QRDisplayControls(QRBoard& qr, std::function<GridLayout()> grid, std::optional<QString> source,
                                     QWidget* parent)
    : QWidget(parent), qr_(qr), grid_(std::move(grid)), source_(std::move(source)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("qrStatus"));
  status_->setWordWrap(true);
  QFont statusFont = status_->font();
  statusFont.setPointSizeF(statusFont.pointSizeF() * 0.9);
  statusFont.setWeight(QFont::DemiBold);
  status_->setFont(statusFont);
  layout->addWidget(status_);

  auto* placementRow = new QHBoxLayout;
  placementRow->setSpacing(8);
  placementRow->addWidget(new QLabel(tr("Placement"), this));
  const PaneOptions placements{
      {QString::fromLatin1(rawValue(QRBoard::Placement::corner)), tr("Corner", "QR placement: card at bottom-left")},
      {QString::fromLatin1(rawValue(QRBoard::Placement::full)), tr("Full Screen", "QR placement: fills the board")},
  };
  placement_ = new PaneSegmentedPicker(
      tr("Placement"), placements, [this] { return QString::fromLatin1(rawValue(qr_.placement())); },
      [this](const QString& value) {
        // The picker deals in strings; one that names no placement leaves the board as it is.
        if (const auto placement = fromRawValue<QRBoard::Placement>(value.toStdString())) qr_.setPlacement(*placement);
      },
      this);
  placementRow->addWidget(placement_, 1);
  layout->addLayout(placementRow);

  drawWithLEDs_ = new QCheckBox(tr("Draw with LEDs"), this);
  // Listens to clicked, not toggled: setChecked() in refresh() emits toggled, which would write
  // the value straight back to the board.
  connect(drawWithLEDs_, &QCheckBox::clicked, this, [this](bool on) {
    qr_.setAsLED(on);
    refresh();
  });
  layout->addWidget(drawWithLEDs_);

  show_ = new PaneSwitch(
      source_ ? tr("Show Link QR on Board") : tr("Show QR Code"), [this] { return isShowingLink(); },
      [this](bool on) { setShowing(on); }, this);
  layout->addWidget(show_);

  connect(&qr_, &ObservableObject::didChange, this, &QRDisplayControls::refresh);
  refresh();
}

// A source that is set but empty still counts as the link; the board's own is used only when there
// is no source.
QString QRDisplayControls::link() const { return source_.value_or(qr_.content()); }

// With source A while the board shows B this is false, so the switch reads off and turning it on
// replaces B with A.
bool QRDisplayControls::isShowingLink() const { return qr_.isShowing() && (!source_ || qr_.content() == *source_); }

void QRDisplayControls::setShowing(bool on) {
  if (!on) {
    // Turning off needs no status check and leaves the board's link in place.
    qr_.setIsShowing(false);
  } else if (const QString shown = link(); canShow(qr_.status(shown, grid_()))) {
    // Set even when unchanged: the link is stored and its code made afresh.
    qr_.setContent(shown);
    // Comes after setContent(), so the board is not switched on with the previous link still in
    // it.
    qr_.setIsShowing(true);
  }
  // A refused switch goes back to what the board shows.
  refresh();
}

void QRDisplayControls::refresh() {
  const QRBoard::Status status = qr_.status(link(), grid_());
  status_->setText(title(status));
  placement_->refresh();
  drawWithLEDs_->setChecked(qr_.asLED());
  show_->refresh();
  // A code that no longer fits can still be taken off the board.
  show_->setEnabled(canShow(status) || isShowingLink());
}

void QRDisplayControls::showEvent(QShowEvent* event) {
  // The board may have changed size while the controls were hidden.
  refresh();
  QWidget::showEvent(event);
}

}  // namespace lumivane
