#pragma once

#include "ui/panels/pane_options.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedWidget;

namespace lumivane {

class PaneTabHeader;

// A segmented header over a set of tabs, one per option, of which only the chosen one holds
// content: the content closure builds it afresh at every refresh, and the other tabs stay
// empty. The chosen tab is the first option whose value equals the selection.
//
// A click on a segment shows its tab at once and writes the option's value when it differs
// from the selection. The owner refreshes the tab set when the selection changes (the header
// writes through the setter and expects the owner to call `refresh()`), which moves the content
// into the chosen tab. The options keep their number for the tab set's life.
//
// Main thread only.
class PaneTabs : public QWidget {
  Q_OBJECT
 public:
  struct Inputs {
    // The header's accessible name; not drawn.
    QString title;
    PaneOptions options;
    std::function<QString()> selection;
    std::function<void(const QString&)> setSelection;
    // Builds the chosen tab's content; may give none.
    std::function<QWidget*()> content;
    // The margin above and beside the header and the gap below it.
    int headerPadding = 0;
  };

  explicit PaneTabs(Inputs inputs, QWidget* parent = nullptr);

  // Relabels the header, marks the chosen segment and shows its tab with freshly built
  // content, emptying every other tab. With no chosen option no segment is marked, the
  // previous tab stays shown and every tab is empty.
  void refresh();

  PaneTabHeader* header() const { return header_; }
  QStackedWidget* stack() const { return stack_; }
  QWidget* host(int index) const;
  // The content of the chosen tab, or none.
  QWidget* content() const { return content_; }

 private:
  void segmentClicked(int index);

  Inputs inputs_;
  PaneTabHeader* header_;
  QStackedWidget* stack_;
  QPointer<QWidget> content_;
};

}  // namespace lumivane
