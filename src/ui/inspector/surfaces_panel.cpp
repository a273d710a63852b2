/*
 * Builds one page in the constructor and lays it out edge to edge: the meeting page over the share
 * window or, for any other `page`, the screens page over the sign windows.
 */
#include "ui/inspector/surfaces_panel.h"

#include "ui/inspector/meeting_page.h"
#include "ui/inspector/screens_page.h"

#include <QVBoxLayout>

namespace lumivane {

SurfacesPanel::SurfacesPanel(SignWindows& windows, ShareWindow& share, SurfacesPage page, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("SurfacesPanel"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (page == SurfacesPage::meeting) {
    page_ = new MeetingPage(share, this);
  } else {
    page_ = new ScreensPage(windows, this);
  }
  layout->addWidget(page_);
}

}  // namespace lumivane
