#pragma once

#include "ui/panels/pane_pages.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace lumivane {

class PaneState;
class PaneTabs;

// The inspector column's navigation: the tab set of the chosen pane, whose header shows the
// pane's pages and is bound to that pane's page in the pane state, above the content.
//
// Choosing another pane replaces the tab set by a fresh one, which opens on the stored page of
// the new pane; choosing another page within the pane keeps the tab set and moves the content
// into the newly chosen tab. Every tab set gets the same content closure, which builds what
// the current pane and page show. Main thread only.
class InspectorNavigation : public QWidget {
  Q_OBJECT
 public:
  InspectorNavigation(PaneState& navigation, std::function<QWidget*()> content, QWidget* parent = nullptr);

  PaneTabs* tabs() const { return tabs_; }

 private:
  void navigationChanged();
  void replaceTabs();
  // The raw value of the current pane's page.
  QString currentPage() const;

  PaneState& navigation_;
  std::function<QWidget*()> content_;
  QPointer<PaneTabs> tabs_;
  Pane shownPane_ = Pane::appearance;
  QString shownPage_;
};

}  // namespace lumivane
