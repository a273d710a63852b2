#pragma once

#include "ui/panels/pane_pages.h"

#include <QWidget>

namespace lumivane {

class ShareWindow;
class SignWindows;

// The display destinations pane's content: on the screens page a role for every display, on the
// meeting page the share window's controls. The pane makes a new panel when its page changes.
// Main thread only.
class SurfacesPanel : public QWidget {
  Q_OBJECT
 public:
  SurfacesPanel(SignWindows& windows, ShareWindow& share, SurfacesPage page, QWidget* parent = nullptr);

  // The ScreensPage or the MeetingPage.
  QWidget* page() const { return page_; }

 private:
  QWidget* page_;
};

}  // namespace lumivane
