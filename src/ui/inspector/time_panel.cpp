/*
 * Builds all the controls once and afterwards only updates them in place. A change in the model,
 * the QR board, the look or the accessibility settings queues a refresh, which reads everything
 * afresh. User input goes the other way, into the model or the QR board, and comes back to the
 * widgets through that same refresh. What the board shows decides the marked tile, while the
 * model's overlay decides which controls are visible.
 */
#include "ui/inspector/time_panel.h"

#include "content/qr_board.h"
#include "content/sign_content.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/sign_timer.h"
#include "platform/accessibility_settings.h"
#include "platform/main_thread.h"
#include "ui/inspector/time_panel_tiles.h"
#include "ui/inspector/timer_readout.h"
#include "ui/panels/pane_switch.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 12;
constexpr int kRowSpacing = 8;
// The caption font is this much of the body font.
constexpr qreal kCaptionScale = 0.85;

// A row of `parent` without margins, its parts kRowSpacing apart.
QHBoxLayout* rowLayout(QWidget* row) {
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kRowSpacing);
  return layout;
}

}  // namespace

// `grid` and `now` are both called before the constructor returns, by the closing refresh and by
// the readout's first drawing, so they have to be callable from the start.
TimePanel::TimePanel(SignModel& model, SignLook& look, QRBoard& qr, const AccessibilitySettings& accessibility,
                     SignThumbnailRenderer& thumbnails, std::function<GridLayout()> grid, Clock now, QWidget* parent)
    : QWidget(parent), model_(model), qr_(qr), grid_(std::move(grid)), now_(std::move(now)) {
  setObjectName(QStringLiteral("TimePanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);

  tiles_ = new TimePanelTiles(model_, look, qr_, accessibility, thumbnails, this);
  layout->addWidget(tiles_);

  auto* showingRow = new QWidget(this);
  QHBoxLayout* showingLayout = rowLayout(showingRow);
  showingLayout->addWidget(new QLabel(tr("Showing", "Time panel: what the board shows now"), showingRow));
  showingLayout->addStretch();
  showing_ = new QLabel(showingRow);
  showingLayout->addWidget(showing_);
  layout->addWidget(showingRow);

  auto* note = new QLabel(tr("Selection starts the display.", "Time panel: choosing a tile shows it"), this);
  note->setWordWrap(true);
  note->setProperty("secondary", true);
  QFont caption = note->font();
  caption.setPointSizeF(caption.pointSizeF() * kCaptionScale);
  note->setFont(caption);
  layout->addWidget(note);

  clockSeconds_ = new PaneSwitch(
      tr("Clock Seconds"), [this] { return model_.overlayShowsSeconds(); },
      [this](bool on) { model_.setOverlayShowsSeconds(on); }, this);
  layout->addWidget(clockSeconds_);

  durationRow_ = new QWidget(this);
  QHBoxLayout* durationLayout = rowLayout(durationRow_);
  const QString durationTitle = tr("Countdown Duration");
  durationLayout->addWidget(new QLabel(durationTitle, durationRow_));
  duration_ = new QComboBox(durationRow_);
  duration_->setAccessibleName(durationTitle);
  // The seconds travel as item data, so the text can be formatted freely: index 1 carries 300,
  // which is what a choice writes and what the refresh searches for.
  for (const int seconds : kCountdownDurations) duration_->addItem(SignTimer::formatted(seconds), seconds);
  // Only the user's choices are written; showing the model's duration writes nothing.
  connect(duration_, &QComboBox::activated, this,
          [this](int index) { model_.setCountdownDuration(duration_->itemData(index).toInt()); });
  durationLayout->addWidget(duration_, 1);
  layout->addWidget(durationRow_);

  timerControls_ = new QWidget(this);
  auto* timerLayout = new QVBoxLayout(timerControls_);
  timerLayout->setContentsMargins(0, 0, 0, 0);
  timerLayout->setSpacing(kSpacing);
  // The readout gets a copy of the clock that also starts and pauses the timer, so the displayed
  // time is measured on the same clock.
  readout_ = new TimerReadout(now_, timerControls_);
  timerLayout->addWidget(readout_);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(kRowSpacing);
  startPause_ = new QPushButton(timerControls_);
  connect(startPause_, &QPushButton::clicked, this, &TimePanel::startOrPauseTimer);
  buttons->addWidget(startPause_);
  reset_ = new QPushButton(tr("Reset Timer"), timerControls_);
  connect(reset_, &QPushButton::clicked, this, [this] { model_.resetTimer(); });
  buttons->addWidget(reset_);
  buttons->addStretch();
  timerLayout->addLayout(buttons);
  layout->addWidget(timerControls_);

  numberRow_ = new QWidget(this);
  QHBoxLayout* numberLayout = rowLayout(numberRow_);
  numberLabel_ = new QLabel(numberRow_);
  numberLayout->addWidget(numberLabel_);
  numberLayout->addStretch();
  number_ = new QSpinBox(numberRow_);
  number_->setRange(0, kLargestNumber);
  number_->setSingleStep(1);
  // `valueChanged` also fires when code sets the value, so the refresh has to block this signal
  // while it updates the box.
  connect(number_, &QSpinBox::valueChanged, this, [this](int value) { model_.setOverlayNumber(value); });
  numberLayout->addWidget(number_);
  layout->addWidget(numberRow_);

  backToMessage_ = new QPushButton(tr("Back to Message"), this);
  connect(backToMessage_, &QPushButton::clicked, this, &TimePanel::backToMessage);
  layout->addWidget(backToMessage_, 0, Qt::AlignLeading);
  layout->addStretch();

  connect(&model_, &ObservableObject::didChange, this, &TimePanel::scheduleRefresh);
  connect(&qr_, &ObservableObject::didChange, this, &TimePanel::scheduleRefresh);
  connect(&look, &ObservableObject::didChange, this, &TimePanel::scheduleRefresh);
  connect(&accessibility, &ObservableObject::didChange, this, &TimePanel::scheduleRefresh);
  // Comes last because the refresh touches every widget made above, and their pointers hold
  // nothing usable until then. It is called directly, so the panel is complete when the
  // constructor returns.
  refresh();
}

void TimePanel::scheduleRefresh() {
  // The draft changes the model on every keystroke: one refresh a turn is enough.
  if (refreshPending_) return;
  refreshPending_ = true;
  dispatchToMain(this, [this] {
    // Cleared before the refresh, so a change signalled while it runs queues another one instead
    // of being dropped.
    refreshPending_ = false;
    refresh();
  });
}

void TimePanel::refresh() {
  // The grid is asked for at each refresh, since its size helps decide what the board shows. The
  // overlay found here may differ from the model's: when a full-board QR code has the board, the
  // model can still hold an overlay.
  const SignContent content = SignContent::current(model_, qr_, grid_());
  tiles_->refresh(content.overlayKind());
  showing_->setText(content.title());

  const DynamicOverlayKind kind = model_.overlayKind();
  const SignTimer& timer = model_.timer();

  clockSeconds_->setVisible(kind == DynamicOverlayKind::clock);
  clockSeconds_->refresh();

  durationRow_->setVisible(kind == DynamicOverlayKind::countdown);
  // A duration set elsewhere that the menu does not offer leaves it without a current item.
  duration_->setCurrentIndex(duration_->findData(timer.countdownDuration));

  timerControls_->setVisible(usesTimer(kind));
  // An overlay without a timer hands the readout a default SignTimer, so the model's own timer,
  // which may still be running, does not tick on in a hidden readout.
  if (usesTimer(kind))
    readout_->setTimer(timer, kind);
  else
    readout_->setTimer(SignTimer{}, kind);
  startPause_->setText(timer.isRunning() ? tr("Pause Timer") : tr("Start Timer"));
  reset_->setEnabled(timer.canReset());

  numberRow_->setVisible(kind == DynamicOverlayKind::number);
  numberLabel_->setText(tr("No. %1", "Time panel: the number overlay's value").arg(model_.overlayNumber()));
  {
    // Without the blocker, showing a number would write it back. A model number of 12000 is
    // clamped to 9999 for the box, and the unblocked signal would store 9999, while the label
    // beside it reads 12000 in full. The clamp works on 64 bits before the cast, so a large number
    // cannot wrap into a wrong int.
    const QSignalBlocker blocker(number_);
    number_->setValue(static_cast<int>(std::clamp<std::int64_t>(model_.overlayNumber(), 0, kLargestNumber)));
  }

  // A QR code that is switched on counts too, so there is a way back even with no overlay set.
  backToMessage_->setVisible(kind != DynamicOverlayKind::none || qr_.isShowing());
}

void TimePanel::startOrPauseTimer() {
  // The timer may have changed since the label was drawn: act on what it is now.
  if (model_.timer().isRunning()) {
    model_.pauseTimer(now_());
  } else {
    model_.startTimer(now_());
  }
}

// Clears both, since either one can keep the message off the board. However many changes this
// signals, the pending flag merges them into one refresh.
void TimePanel::backToMessage() {
  qr_.setIsShowing(false);
  model_.setOverlayKind(DynamicOverlayKind::none);
}

}  // namespace lumivane
