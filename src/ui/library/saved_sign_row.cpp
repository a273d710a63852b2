/*
 * Builds one library row as a button made of child widgets and turns what the pointer does there
 * into calls of the functions and the reorder it was given. A left press is remembered until
 * movement decides its meaning: released on the row it becomes the base class's click and applies
 * the sign, moved far enough it becomes a drag. A row that such a drag enters reports its own sign
 * and the carried text to its reorder. The delete button lies over the preview and is visible only
 * while the pointer is inside the row.
 */
#include "ui/library/saved_sign_row.h"

#include "ui/library/library_labels.h"
#include "ui/library/library_symbols.h"
#include "ui/library/sign_reorder.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_previews.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

// Gap in pixels between the delete button and the preview's top and right edges.
constexpr int kDeleteButtonInset = 6;
constexpr int kSymbolSize = 12;

QColor accentColour(const QWidget& widget) { return widget.palette().color(QPalette::Highlight); }

}  // namespace

bool savedSignPreviewAnimates(const SavedSign& sign, bool reduceMotion) {
  const bool moves = sign.playbackMode == DanmakuPlaybackMode::scrolling || sign.textEffect != DanmakuTextEffect::none;
  return moves && !reduceMotion;
}

// The children belong to the row and are deleted with it. The layout stacks preview, title line
// and summary; the delete button stays out of it, because it overlaps the preview and is placed by
// hand. refreshPreview has to follow the creation of preview_, which it fills.
SavedSignRow::SavedSignRow(Inputs inputs, QWidget* parent) : QAbstractButton(parent), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("SavedSignRow"));
  setCursor(Qt::PointingHandCursor);
  setAcceptDrops(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, kVerticalPadding, 0, kVerticalPadding);
  layout->setSpacing(kSpacing);

  preview_ = new BoardPreview(inputs_.renderer, kPreviewHeight, kPreviewCornerRadius, this);
  // Mouse events over the picture go to the row, whose click and drag handling depends on them.
  preview_->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(preview_);

  auto* titleLine = new QHBoxLayout;
  titleLine->setContentsMargins(0, 0, 0, 0);
  titleLine->setSpacing(kSpacing);
  title_ = new QLabel(inputs_.sign.displayTitle(), this);
  // Shows the title literally; by default QLabel would render a title that looks like HTML as rich
  // text.
  title_->setTextFormat(Qt::PlainText);
  title_->setWordWrap(true);
  QFont titleFont = title_->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * kCalloutScale);
  titleFont.setWeight(QFont::DemiBold);
  title_->setFont(titleFont);
  // At most two lines: a longer title is cut at the second line.
  title_->setMaximumHeight(2 * QFontMetrics(titleFont).lineSpacing());
  title_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
  // Stretch 1 against the badge's 0 gives the title the spare width. A hidden badge takes no room,
  // so the title may wrap differently once the badge appears.
  titleLine->addWidget(title_, 1, Qt::AlignTop);

  badge_ = new QWidget(this);
  auto* badgeLayout = new QHBoxLayout(badge_);
  badgeLayout->setContentsMargins(0, 0, 0, 0);
  badgeLayout->setSpacing(3);
  const QColor accent = accentColour(*this);
  auto* check = new QLabel(badge_);
  check->setPixmap(librarySymbol(LibrarySymbol::checkmarkCircleFill, accent, kSymbolSize, devicePixelRatioF()));
  badgeLayout->addWidget(check);
  auto* applied = new QLabel(tr("Applied"), badge_);
  QFont captionFont = applied->font();
  captionFont.setPointSizeF(captionFont.pointSizeF() * kCaptionScale);
  applied->setFont(captionFont);
  applied->setStyleSheet(QStringLiteral("color: %1;").arg(accent.name()));
  badgeLayout->addWidget(applied);
  // Has to agree with current_ starting as false: setCurrent(false) returns early and would not
  // hide the badge.
  badge_->hide();
  titleLine->addWidget(badge_, 0, Qt::AlignTop);
  layout->addLayout(titleLine);

  summary_ = libraryCaption(inputs_.sign.summary());
  summary_->setParent(this);
  summary_->setMaximumHeight(2 * QFontMetrics(summary_->font()).lineSpacing());
  layout->addWidget(summary_);

  deleteButton_ = new QToolButton(this);
  deleteButton_->setProperty("glass", true);
  deleteButton_->setIcon(QIcon(librarySymbol(LibrarySymbol::xmark, Qt::white, kSymbolSize, devicePixelRatioF())));
  deleteButton_->setIconSize(QSize(kSymbolSize, kSymbolSize));
  deleteButton_->setToolTip(tr("Delete"));
  deleteButton_->setAccessibleName(tr("Delete"));
  // Without a cursor of its own the button would inherit the row's pointing hand.
  deleteButton_->setCursor(Qt::ArrowCursor);
  deleteButton_->hide();
  // The button takes the mouse click itself, so deleting does not also apply the sign. Calling an
  // empty std::function throws, hence the test here and in the two handlers below.
  connect(deleteButton_, &QToolButton::clicked, this, [this] {
    if (inputs_.remove) inputs_.remove();
  });

  deleteAction_ = new QAction(tr("Delete"), this);
  connect(deleteAction_, &QAction::triggered, this, [this] {
    if (inputs_.remove) inputs_.remove();
  });
  // ActionsContextMenu builds its menu from the widget's action list; being a child of the row is
  // not enough for the action to appear there.
  addAction(deleteAction_);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  // clicked also comes from the keyboard, when Space is pressed and released on the focused row.
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (inputs_.apply) inputs_.apply();
  });

  refreshPreview();
  updateAccessibility();
}

void SavedSignRow::setCurrent(bool current) {
  if (current == current_) return;
  current_ = current;
  preview_->setHighlighted(current);
  badge_->setVisible(current);
  updateAccessibility();
}

void SavedSignRow::refreshPreview() {
  const SavedSign& sign = inputs_.sign;
  DanmakuBoardConfiguration configuration = savedSignPreview(sign, inputs_.fonts, overlaySampleText(sign.overlayKind),
                                                             inputs_.reduceMotion, inputs_.dimFlashingLights, 0);
  // Set after the call, so this rule has the last word on whether the board's clock runs.
  configuration.liveShaderClock = savedSignPreviewAnimates(sign, inputs_.reduceMotion);
  preview_->setConfiguration(std::move(configuration));
}

void SavedSignRow::updateAccessibility() {
  setAccessibleName(inputs_.sign.displayTitle());
  // A summary "Red" on the current row gives "Red, Applied"; an empty summary gives just
  // "Applied", without a stray comma.
  QStringList parts;
  const QString summary = inputs_.sign.summary();
  if (!summary.isEmpty()) parts << summary;
  if (current_) parts << tr("Applied");
  setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

// QAbstractButton leaves paintEvent pure virtual, so this override must exist even though it draws
// nothing.
void SavedSignRow::paintEvent(QPaintEvent*) {
  // The preview, the labels and the button draw themselves; the row itself is only a target.
}

void SavedSignRow::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  placeDeleteButton();
}

// QRect::right() is the last column inside, hence the + 1. For a preview from x = 0, 300 wide, and
// a button 24 wide: 299 + 1 - 6 - 24 = 270, so the button covers 270 to 293 and leaves 6 pixels
// free.
void SavedSignRow::placeDeleteButton() {
  const QSize size = deleteButton_->sizeHint();
  const QRect board = preview_->geometry();
  deleteButton_->setGeometry(board.right() + 1 - kDeleteButtonInset - size.width(), board.top() + kDeleteButtonInset,
                             size.width(), size.height());
}

void SavedSignRow::enterEvent(QEnterEvent* event) {
  QAbstractButton::enterEvent(event);
  setHovering(true);
}

void SavedSignRow::leaveEvent(QEvent* event) {
  QAbstractButton::leaveEvent(event);
  setHovering(false);
}

// The button is a child of the row, so moving the pointer onto it does not leave the row and it
// stays visible. It is placed again before each showing, in case the preview's geometry has
// changed.
void SavedSignRow::setHovering(bool hovering) {
  if (hovering) {
    placeDeleteButton();
    deleteButton_->show();
    deleteButton_->raise();
  } else {
    deleteButton_->hide();
  }
}

void SavedSignRow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    pressPosition_ = event->position().toPoint();
    pressed_ = true;
  }
  // The base class still needs the press: it sets the down state from which a release makes a
  // click.
  QAbstractButton::mousePressEvent(event);
}

void SavedSignRow::mouseMoveEvent(QMouseEvent* event) {
  // pressed_ stays true after a plain release, so the held button is tested too. The distance is
  // the sum of both axes: with a drag distance of 10, moving 6 across and 4 down starts a drag.
  if (pressed_ && (event->buttons() & Qt::LeftButton) &&
      (event->position().toPoint() - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
    // Cleared first, so one press starts at most one drag.
    pressed_ = false;
    setDown(false);  // a drag is no click
    startDrag();
    return;
  }
  QAbstractButton::mouseMoveEvent(event);
}

void SavedSignRow::startDrag() {
  // The row may be rebuilt or removed while the drag runs its own event loop: the drag belongs
  // to the window, and nothing of the row is touched once it is gone.
  QPointer<SignReorder> reorder(&inputs_.reorder);
  QPointer<QDrag> drag = new QDrag(window());
  auto* carried = new QMimeData;
  carried->setText(inputs_.sign.id.toString(QUuid::WithoutBraces));
  drag->setMimeData(carried);
  drag->setPixmap(preview_->grab());
  // Must come before exec, which returns only when the drag is over; rows entered meanwhile
  // already call the reorder.
  reorder->begin(inputs_.sign.id);
  drag->exec(Qt::MoveAction);
  // Reached after a cancelled drag too. After a drop on a row handleDrop has already called end,
  // so end has to bear a second call.
  if (reorder) reorder->end();
  if (drag) drag->deleteLater();  // Qt may already have let it go
}

void SavedSignRow::dragEnterEvent(QDragEnterEvent* event) { handleDragEnter(*event); }

void SavedSignRow::dropEvent(QDropEvent* event) { handleDrop(*event); }

void SavedSignRow::handleDragEnter(QDragEnterEvent& event) {
  if (!event.mimeData() || !event.mimeData()->hasText()) {
    event.ignore();
    return;
  }
  event.acceptProposedAction();
  // Any text is accepted and passed on unparsed; telling a sign's identifier from other text is
  // left to the reorder.
  inputs_.reorder.entered(inputs_.sign.id, event.mimeData()->text());
}

// Neither the position nor the carried text is read here: moves are reported on entering a row,
// and the drop only ends the reorder.
void SavedSignRow::handleDrop(QDropEvent& event) {
  inputs_.reorder.end();
  event.acceptProposedAction();
}

}  // namespace lumivane
