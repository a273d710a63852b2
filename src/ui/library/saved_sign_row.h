#pragma once

#include "content/saved_sign.h"

#include <QAbstractButton>
#include <QPoint>

#include <functional>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QToolButton;

namespace lumivane {

class BoardPreview;
class DanmakuFontDownloadManager;
class SignReorder;
class SignThumbnailRenderer;

// Whether a saved sign's preview runs its own clock: while it scrolls or has a text effect,
// unless motion is reduced.
bool savedSignPreviewAnimates(const SavedSign& sign, bool reduceMotion);

// One saved sign in the library: its LED preview, its title with an "Applied" badge while the
// board shows exactly this sign, and a summary of its look. A click applies the sign; the hover
// delete button and the context menu's "Delete" ask for its removal. The row is a drag source
// carrying the sign's identifier and a drop target that moves a dragged sign to its place.
// Main thread only.
class SavedSignRow : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr int kPreviewHeight = 94;
  static constexpr qreal kPreviewCornerRadius = 8;
  static constexpr int kVerticalPadding = 6;
  static constexpr int kSpacing = 8;

  struct Inputs {
    SavedSign sign;
    DanmakuFontDownloadManager& fonts;
    SignThumbnailRenderer& renderer;
    SignReorder& reorder;
    bool reduceMotion = false;
    bool dimFlashingLights = false;
    std::function<void()> apply;
    std::function<void()> remove;
  };

  explicit SavedSignRow(Inputs inputs, QWidget* parent = nullptr);

  const SavedSign& sign() const { return inputs_.sign; }
  bool isCurrent() const { return current_; }
  void setCurrent(bool current);
  // Builds the preview's configuration again, after the fonts it resolves have changed.
  void refreshPreview();

  BoardPreview* preview() const { return preview_; }
  QLabel* titleLabel() const { return title_; }
  QWidget* appliedBadge() const { return badge_; }
  QLabel* summaryLabel() const { return summary_; }
  QToolButton* deleteButton() const { return deleteButton_; }
  QAction* deleteAction() const { return deleteAction_; }

  // The drag events, callable with made-up events so a reorder can be driven without a drag
  // through the window system.
  void handleDragEnter(QDragEnterEvent& event);
  void handleDrop(QDropEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void setHovering(bool hovering);
  void placeDeleteButton();
  void updateAccessibility();
  // Runs the window system's drag of this sign until it ends.
  void startDrag();

  Inputs inputs_;
  bool current_ = false;
  BoardPreview* preview_;
  QLabel* title_;
  QWidget* badge_;
  QLabel* summary_;
  QToolButton* deleteButton_;
  QAction* deleteAction_;
  QPoint pressPosition_;
  bool pressed_ = false;
};

}  // namespace lumivane
