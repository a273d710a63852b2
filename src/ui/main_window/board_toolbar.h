#pragma once

#include "ui/panels/pane_pages.h"

#include <QToolBar>

#include <array>
#include <functional>

class QToolButton;

namespace lumivane {

class PaneState;

// The main window's toolbar: the library button at the leading end; in the centre the
// edit-message button and the Format and Clock & QR pane buttons; at the trailing end the
// saved-board toggle and the Displays and Participation pane buttons. It keeps no state of its
// own: `refresh` reads the pane state and the saved binding again. Main thread only.
class BoardToolbar : public QToolBar {
  Q_OBJECT
 public:
  BoardToolbar(PaneState& navigation, std::function<bool()> isSaved, std::function<void(bool)> setSaved,
               std::function<void()> editMessage, QWidget* parent = nullptr);

  // Re-reads the pane state and whether the board is saved: checked panes, bold text, the
  // prominent centre pane, the saved-board symbol and tooltip.
  void refresh();

  QToolButton* libraryButton() const { return libraryButton_; }
  QToolButton* editMessageButton() const { return editMessageButton_; }
  QToolButton* savedBoardButton() const { return savedBoardButton_; }
  QToolButton* paneButton(Pane pane) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QToolButton* makePaneButton(Pane pane);
  // Draws the symbols again in the palette's text colour.
  void refreshIcons();

  PaneState& navigation_;
  std::function<bool()> isSaved_;
  std::function<void(bool)> setSaved_;
  std::function<void()> editMessage_;
  QToolButton* libraryButton_ = nullptr;
  QToolButton* editMessageButton_ = nullptr;
  QToolButton* savedBoardButton_ = nullptr;
  std::array<QToolButton*, 4> paneButtons_{};
};

}  // namespace lumivane
