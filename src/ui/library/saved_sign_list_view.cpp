/*
 * Shows the saved signs in a QListView that handles its own mouse, keyboard and drags. Places are
 * worked out from one fixed row height, on which hit tests, the delete button and the height of
 * the widget all rest. Hover, press and drag are remembered by sign identifier and looked up again
 * when needed, since a model reset can move or remove rows. Each paint first finds the rows on
 * screen and hands those alone to the previews. Applying and removing go out through callbacks and
 * reordering through the shared reorder object; the model's reset brings the result back.
 */
#include "ui/library/saved_sign_list_view.h"

#include "content/saved_sign.h"
#include "ui/library/library_symbols.h"
#include "ui/library/saved_sign_delegate.h"
#include "ui/library/saved_sign_list_model.h"
#include "ui/library/saved_sign_previews.h"
#include "ui/library/saved_sign_row_layout.h"
#include "ui/library/sign_reorder.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace lumivane {

SavedSignListView::SavedSignListView(Inputs inputs, QWidget* parent) : QListView(parent), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("SavedSignList"));
  setModel(&inputs_.model);
  setItemDelegate(new SavedSignDelegate(inputs_.previews, this));
  // Every row is equally tall, so laying out any number of rows measures none of them.
  setUniformItemSizes(true);
  setSpacing(0);
  setResizeMode(QListView::Adjust);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setDragDropMode(QAbstractItemView::NoDragDrop);  // the drags below are the list's own
  setDropIndicatorShown(false);
  // Has to follow setDragDropMode, which turns accepting drops off for the mode chosen above.
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  // The page's document scrolls; the list is as tall as its rows and never scrolls itself.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  // Without tracking, moves arrive only while a button is held, and no row would ever become
  // hovered.
  viewport()->setMouseTracking(true);
  viewport()->setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  // A child of the viewport, so the row rectangles serve as its coordinates directly.
  deleteButton_ = new QToolButton(viewport());
  deleteButton_->setProperty("glass", true);
  deleteButton_->setIcon(
      QIcon(librarySymbol(LibrarySymbol::xmark, Qt::white, SavedSignRowLayout::kSymbolSize, devicePixelRatioF())));
  deleteButton_->setIconSize(QSize(SavedSignRowLayout::kSymbolSize, SavedSignRowLayout::kSymbolSize));
  deleteButton_->setToolTip(savedSignDeleteText());
  deleteButton_->setAccessibleName(savedSignDeleteText());
  deleteButton_->setCursor(Qt::ArrowCursor);
  deleteButton_->hide();
  connect(deleteButton_, &QToolButton::clicked, this, [this] {
    const SavedSign* sign = hovered_ ? signOf(*hovered_) : nullptr;
    // Passes a copy, because removing the sign changes the list that the pointer leads into.
    if (sign && inputs_.remove) inputs_.remove(SavedSign(*sign));
  });

  // A reset can change the number of rows as well as the hovered sign's place, so the height is
  // fitted first, and then the button follows its sign or hides if the sign is gone.
  connect(&inputs_.model, &QAbstractItemModel::modelReset, this, [this] {
    fitHeight();
    placeDeleteButton();
    viewport()->update();
  });
  connect(&inputs_.previews, &SavedSignPreviews::pictureChanged, this, &SavedSignListView::repaintPreview);
  connect(&inputs_.previews, &SavedSignPreviews::frameDue, this, &SavedSignListView::updateOnScreen);
  fitHeight();
}

SavedSignListView::~SavedSignListView() = default;

int SavedSignListView::rowHeight() const { return SavedSignRowLayout::rowHeight(SavedSignRowFonts(font())); }

// No scroll offset is added, as the list itself never scrolls: with rows of 60 px, row 3 starts at
// 180.
QRect SavedSignListView::rowRect(int row) const {
  const int height = rowHeight();
  return QRect(0, row * height, viewport()->width(), height);
}

// With rows of 60 px, y = 130 gives row 2. Negative values are refused before the division, which
// rounds towards zero and would turn -5 into row 0.
std::optional<int> SavedSignListView::rowAt(const QPoint& point) const {
  const int height = rowHeight();
  if (height <= 0 || point.y() < 0 || point.x() < 0 || point.x() >= viewport()->width()) return std::nullopt;
  const int row = point.y() / height;
  if (row >= inputs_.model.rowCount()) return std::nullopt;
  return row;
}

std::vector<int> SavedSignListView::rowsOnScreen() const {
  if (!isVisible()) return {};
  // A widget whose window has not been created yet has no handle, and an unexposed window shows
  // nothing; in both cases no previews are asked for.
  const QWindow* window = this->window()->windowHandle();
  if (window == nullptr || !window->isExposed()) return {};
  // The list is as tall as all its rows, so the part left visible by the widgets around it decides
  // what is on screen. With rows of 60 px, a visible part from 130 to 429 gives rows 2 to 7.
  const QRect visible = viewport()->visibleRegion().boundingRect();
  const int height = rowHeight();
  const int count = inputs_.model.rowCount();
  if (visible.isEmpty() || height <= 0 || count == 0) return {};
  const int first = std::clamp(visible.top() / height, 0, count - 1);
  const int last = std::clamp(visible.bottom() / height, 0, count - 1);
  std::vector<int> rows;
  rows.reserve(static_cast<std::size_t>(last - first + 1));
  for (int row = first; row <= last; ++row) rows.push_back(row);
  return rows;
}

// Notes the identifier and row of each sign on screen for repaintPreview, then asks for their
// pictures. With none on screen, the previews are cleared instead.
void SavedSignListView::updateOnScreen() {
  std::vector<const SavedSign*> signs;
  onScreen_.clear();
  for (int row : rowsOnScreen()) {
    if (const SavedSign* sign = inputs_.model.signAt(row)) {
      signs.push_back(sign);
      onScreen_.emplace_back(sign->id, row);
    }
  }
  if (signs.empty()) {
    inputs_.previews.clear();
    return;
  }
  // Row 0 stands for all of them, since the rows share one width, one height and one font.
  const SavedSignRowLayout layout(rowRect(0), SavedSignRowFonts(font()), false);
  inputs_.previews.show(signs, QSizeF(layout.preview.size()), devicePixelRatioF());
}

void SavedSignListView::repaintPreview(const QUuid& id) {
  const auto found =
      std::find_if(onScreen_.begin(), onScreen_.end(), [&](const auto& shown) { return shown.first == id; });
  // A sign that is no longer on screen needs no repaint; its picture is looked up again when its
  // row is next painted.
  if (found == onScreen_.end()) return;
  viewport()->update(SavedSignRowLayout(rowRect(found->second), SavedSignRowFonts(font()), false).preview);
}

// The pointer leads into the store's list, so use it before anything changes the store.
const SavedSign* SavedSignListView::signOf(const QUuid& id) const {
  const std::optional<int> row = inputs_.model.rowOf(id);
  return row ? inputs_.model.signAt(*row) : nullptr;
}

void SavedSignListView::fitHeight() {
  // The product is taken in 64 bits because it can exceed an int, and is then capped at the
  // tallest widget Qt allows: 300,000 rows of 60 px make 18,000,000, above the limit of
  // 16,777,215.
  const qint64 height = static_cast<qint64>(rowHeight()) * inputs_.model.rowCount();
  setFixedHeight(static_cast<int>(std::min<qint64>(height, QWIDGETSIZE_MAX)));
}

void SavedSignListView::paintEvent(QPaintEvent* event) {
  // What is painted is what is on screen: those rows, and only they, get previews.
  updateOnScreen();
  QListView::paintEvent(event);
}

bool SavedSignListView::viewportEvent(QEvent* event) {
  // Leaving the list for its own delete button is no leaving.
  if (event->type() == QEvent::Leave && !deleteButton_->underMouse()) setHovered(std::nullopt);
  return QListView::viewportEvent(event);
}

// Moves within the same row end at this first check and do not place the button again.
void SavedSignListView::setHovered(std::optional<QUuid> id) {
  if (id == hovered_) return;
  hovered_ = id;
  placeDeleteButton();
}

void SavedSignListView::placeDeleteButton() {
  const std::optional<int> row = hovered_ ? inputs_.model.rowOf(*hovered_) : std::nullopt;
  if (!row) {
    // Forgets a sign that has left the list, so that the button does not reappear by itself if the
    // sign returns.
    hovered_.reset();
    deleteButton_->hide();
    return;
  }
  const SavedSignRowLayout layout(rowRect(*row), SavedSignRowFonts(font()), false);
  deleteButton_->setGeometry(layout.deleteButton(deleteButton_->sizeHint(), layoutDirection()));
  deleteButton_->show();
  deleteButton_->raise();
}

std::unique_ptr<QMenu> SavedSignListView::contextMenu(int row) {
  const SavedSign* sign = inputs_.model.signAt(row);
  if (!sign) return nullptr;
  auto menu = std::make_unique<QMenu>(this);
  QAction* remove = menu->addAction(savedSignDeleteText());
  // The action holds its own copy of the sign, as the list can be reset while the menu is open.
  connect(remove, &QAction::triggered, this, [this, sign = *sign] {
    if (inputs_.remove) inputs_.remove(sign);
  });
  return menu;
}

// A left press applies nothing yet: it remembers the sign for the release or for a drag, and makes
// its row the one the keyboard continues from. A press outside the rows clears what was
// remembered.
void SavedSignListView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QListView::mousePressEvent(event);
    return;
  }
  pressPosition_ = event->position().toPoint();
  const std::optional<int> row = rowAt(pressPosition_);
  const SavedSign* sign = row ? inputs_.model.signAt(*row) : nullptr;
  pressed_ = sign ? std::optional<QUuid>(sign->id) : std::nullopt;
  if (row) setCurrentIndex(inputs_.model.index(*row));
  event->accept();
}

void SavedSignListView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint position = event->position().toPoint();
  // The distance is the sum of both axes: with a start distance of 10, a move of 6 across and 4
  // down begins the drag.
  if (pressed_ && (event->buttons() & Qt::LeftButton) &&
      (position - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
    const QUuid dragged = *pressed_;
    pressed_.reset();  // a drag is no click
    dragSign(dragged);
    // Leaves at once, since the list itself may have been deleted during the drag.
    return;
  }
  // Hover follows the pointer only while no button is held, so the delete button stays put during
  // a press.
  if (event->buttons() == Qt::NoButton) {
    const std::optional<int> row = rowAt(position);
    const SavedSign* sign = row ? inputs_.model.signAt(*row) : nullptr;
    setHovered(sign ? std::optional<QUuid>(sign->id) : std::nullopt);
  }
  event->accept();
}

void SavedSignListView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QListView::mouseReleaseEvent(event);
    return;
  }
  // Taken and cleared before applying, so no old press is left behind whatever the callback does.
  const std::optional<QUuid> pressed = pressed_;
  pressed_.reset();
  event->accept();
  const std::optional<int> row = rowAt(event->position().toPoint());
  const SavedSign* sign = row ? inputs_.model.signAt(*row) : nullptr;
  // Compares signs and not rows: if the list changed between press and release, another sign now
  // under the pointer is not applied.
  if (pressed && sign && sign->id == *pressed) applyRow(*row);
}

void SavedSignListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first.
  mousePressEvent(event);
}

void SavedSignListView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Without a current row these keys go on to QListView, as do the arrow keys that move the
      // current row.
      if (currentIndex().isValid()) {
        applyRow(currentIndex().row());
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QListView::keyPressEvent(event);
}

void SavedSignListView::applyRow(int row) {
  const SavedSign* sign = inputs_.model.signAt(row);
  // A copy: applying changes the store, which the list reads from.
  if (sign && inputs_.apply) inputs_.apply(SavedSign(*sign));
}

void SavedSignListView::contextMenuEvent(QContextMenuEvent* event) {
  const std::optional<int> row = rowAt(event->pos());
  if (!row) return;
  if (std::unique_ptr<QMenu> menu = contextMenu(*row)) menu->exec(event->globalPos());
  event->accept();
}

void SavedSignListView::dragSign(const QUuid& id) {
  const std::optional<int> row = inputs_.model.rowOf(id);
  if (!row) return;
  // The list may be rebuilt or removed while the drag runs its own event loop: the drag belongs
  // to the window, and nothing of the list is touched once it is gone.
  QPointer<SignReorder> reorder(&inputs_.reorder);
  QPointer<QDrag> drag = new QDrag(window());
  auto* carried = new QMimeData;
  carried->setText(id.toString(QUuid::WithoutBraces));
  drag->setMimeData(carried);
  const SavedSignRowLayout layout(rowRect(*row), SavedSignRowFonts(font()), false);
  drag->setPixmap(viewport()->grab(layout.preview));
  // Comes before exec, which returns only when the drag is over: the rows entered meanwhile are
  // already reported to the reorder.
  reorder->begin(id);
  drag->exec(Qt::MoveAction);
  // Also ends a drag that was cancelled or dropped elsewhere, which brings no drop event here.
  // After a drop on the list, handleDrop has already called end, so end has to bear a second call.
  if (reorder) reorder->end();
  if (drag) drag->deleteLater();  // Qt may already have let it go
}

void SavedSignListView::dragEnterEvent(QDragEnterEvent* event) { handleDragEnter(*event); }

void SavedSignListView::dragMoveEvent(QDragMoveEvent* event) { handleDragMove(*event); }

void SavedSignListView::dragLeaveEvent(QDragLeaveEvent* event) {
  // Forgetting the row lets a drag that leaves and comes back enter the same one again.
  dragEntered_.reset();
  event->accept();
}

void SavedSignListView::dropEvent(QDropEvent* event) { handleDrop(*event); }

void SavedSignListView::handleDragEnter(QDragEnterEvent& event) {
  dragEntered_.reset();
  // An enter event is also a move event, so the row under the pointer counts as entered at once.
  handleDragMove(event);
}

void SavedSignListView::handleDragMove(QDragMoveEvent& event) {
  if (!event.mimeData() || !event.mimeData()->hasText()) {
    event.ignore();
    return;
  }
  event.acceptProposedAction();
  enterRow(event.position().toPoint(), event.mimeData()->text());
}

// Tells the reorder which sign the drag has come upon. The comparison goes by sign, so when a
// reorder puts another sign under the pointer, the next move counts as entering that one.
void SavedSignListView::enterRow(const QPoint& position, const QString& carried) {
  const std::optional<int> row = rowAt(position);
  const SavedSign* sign = row ? inputs_.model.signAt(*row) : nullptr;
  if (!sign) {
    dragEntered_.reset();
    return;
  }
  // A drag enters a row once, however long it moves over it.
  if (dragEntered_ == sign->id) return;
  dragEntered_ = sign->id;
  inputs_.reorder.entered(sign->id, carried);
}

void SavedSignListView::handleDrop(QDropEvent& event) {
  dragEntered_.reset();
  inputs_.reorder.end();
  event.acceptProposedAction();
}

void SavedSignListView::showEvent(QShowEvent* event) {
  QListView::showEvent(event);
  fitHeight();
}

void SavedSignListView::hideEvent(QHideEvent* event) {
  QListView::hideEvent(event);
  // A hidden list gives up its pictures and its hover; the next paint asks for pictures again.
  onScreen_.clear();
  inputs_.previews.clear();
  setHovered(std::nullopt);
}

void SavedSignListView::resizeEvent(QResizeEvent* event) {
  QListView::resizeEvent(event);
  // The button's place is worked out from the row's width, which has just changed.
  placeDeleteButton();
}

void SavedSignListView::changeEvent(QEvent* event) {
  QListView::changeEvent(event);
  // The row height comes from the font, so a new font changes the height of the whole list.
  if (event->type() == QEvent::FontChange) fitHeight();
}

}  // namespace lumivane
