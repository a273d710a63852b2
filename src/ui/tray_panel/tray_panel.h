#pragma once

#include "shell/app_objects.h"
#include "shell/menu_services.h"

#include <QWidget>

#include <functional>

class QAction;
class QPushButton;

namespace lumivane {

// The tray's panel: a compact remote for the sign that works without the main window. One
// fixed-width column: "Open Lumivane", a live preview of the board, the sign controls, the remote
// section and a bottom row that stops the board, clears the pointer drawing or quits. It keeps no
// sign data of its own; every control acts on the shared objects. Main thread only.
class TrayPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 320;
  static constexpr int kPadding = 12;
  static constexpr int kSpacing = 10;

  // Makes the board preview inside `parent`; none leaves the row out.
  using PreviewMaker = std::function<QWidget*(const AppObjects& objects, QWidget* parent)>;

  // `quit` is the application's one Quit action, which the panel offers and answers the key of.
  // Without `makePreview`, the live board (none where the window system gives no OpenGL views).
  TrayPanel(AppObjects objects, MenuServices services, std::function<void()> openMainWindow, QAction& quit,
            QWidget* parent = nullptr, PreviewMaker makePreview = {});

  QPushButton& openButton() const { return *open_; }
  // The board preview, while there is one.
  QWidget* preview() const { return preview_; }
  QPushButton& stopButton() const { return *stop_; }
  QPushButton& clearButton() const { return *clear_; }
  QPushButton& quitButton() const { return *quit_; }

 private:
  QWidget* makeBottomRow(QAction& quit);

  AppObjects objects_;
  QPushButton* open_ = nullptr;
  QWidget* preview_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace lumivane
