#pragma once

#include "ui/panels/pane_options.h"

#include <QWidget>

#include <functional>

namespace lumivane {

class PaneTabHeader;

// A segmented control choosing one of a few values, bound through a getter and a setter. The
// segment of the first option equal to the selection is marked, none when no option is; a
// click writes the option's value only when it differs from the selection. Its title is the
// accessible name, not drawn. Disabled with its parent. Main thread only.
class PaneSegmentedPicker : public QWidget {
  Q_OBJECT
 public:
  PaneSegmentedPicker(QString title, PaneOptions options, std::function<QString()> selection,
                      std::function<void(const QString&)> setSelection, QWidget* parent = nullptr);

  // Relabels the segments and marks the selection's; call it when the selection changes.
  void refresh();

  PaneTabHeader* header() const { return header_; }

 private:
  void segmentClicked(int index);

  PaneOptions options_;
  std::function<QString()> selection_;
  std::function<void(const QString&)> setSelection_;
  PaneTabHeader* header_;
};

}  // namespace lumivane
