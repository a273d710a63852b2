#pragma once

#include <QListView>
#include <QPoint>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;
class QToolButton;

namespace lumivane {

class SavedSignListModel;
class SavedSignPreviews;
class SignReorder;
struct SavedSign;

// The saved signs of the library's Saved page: a list whose rows the delegate paints, as tall as
// all its rows together, inside the page's scrolling document. Only the rows on screen cost
// anything: they alone are painted and hand their signs to the previews.
//
// Each row behaves as a button: a click (press and release on the same row) applies its sign,
// Return, Enter or Space applies the focused row's. While the pointer is over a row, a delete
// button (tooltip and accessible name "Delete") stands in its preview's top trailing corner;
// the button and the context menu's "Delete" run `remove`, which asks first. A row is the source
// of a drag carrying its sign's identifier as plain text; a drag that enters another row moves
// the dragged sign there through the reorder, which stores each move at once. Main thread only.
class SavedSignListView : public QListView {
  Q_OBJECT
 public:
  struct Inputs {
    SavedSignListModel& model;
    SavedSignPreviews& previews;
    SignReorder& reorder;
    std::function<void(const SavedSign&)> apply;
    std::function<void(const SavedSign&)> remove;
  };

  explicit SavedSignListView(Inputs inputs, QWidget* parent = nullptr);
  ~SavedSignListView() override;

  int rowHeight() const;
  // A row's rectangle in the viewport.
  QRect rowRect(int row) const;
  // The row at a point of the viewport; none past the rows.
  std::optional<int> rowAt(const QPoint& point) const;
  // The rows that can be seen now, in order: none while the list or its window is hidden.
  std::vector<int> rowsOnScreen() const;
  // Hands the rows on screen to the previews.
  void updateOnScreen();

  QToolButton* deleteButton() const { return deleteButton_; }
  // The sign whose row the pointer is over.
  const std::optional<QUuid>& hoveredSign() const { return hovered_; }
  // The context menu of a row: its one command "Delete". The caller owns it.
  std::unique_ptr<QMenu> contextMenu(int row);

  // The drag events, callable with made-up events so a reorder can be driven without a drag
  // through the window system. Positions are in the viewport.
  void handleDragEnter(QDragEnterEvent& event);
  void handleDragMove(QDragMoveEvent& event);
  void handleDrop(QDropEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitHeight();
  void setHovered(std::optional<QUuid> id);
  void placeDeleteButton();
  void enterRow(const QPoint& position, const QString& carried);
  // Runs the window system's drag of the sign until it ends.
  void dragSign(const QUuid& id);
  const SavedSign* signOf(const QUuid& id) const;
  void applyRow(int row);
  void repaintPreview(const QUuid& id);

  Inputs inputs_;
  QToolButton* deleteButton_;
  std::optional<QUuid> hovered_;
  std::optional<QUuid> pressed_;  // the sign a left press began on, until release or drag
  QPoint pressPosition_;
  std::optional<QUuid> dragEntered_;             // the sign whose row a drag over the list is in
  std::vector<std::pair<QUuid, int>> onScreen_;  // the signs handed to the previews, with their rows
};

}  // namespace lumivane
