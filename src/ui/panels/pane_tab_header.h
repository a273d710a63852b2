#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QToolButton;

namespace lumivane {

// A segmented control: one checkable segment per option, sharing the row's width equally, at
// most one checked. Its title is the accessible name only, never drawn. The keyboard uses it as
// a group of radio buttons: Tab reaches the checked segment (the first while none is), and the
// arrow keys choose the one beside it. The pane tabs and the segmented picker use it as their
// header. Main thread only.
class PaneTabHeader : public QWidget {
  Q_OBJECT
 public:
  explicit PaneTabHeader(QWidget* parent = nullptr);

  void setTitle(const QString& title);

  // One segment per title, labelled with it; a label is set only when it changes, the
  // tooltip every time.
  void setOptions(const QStringList& titles);
  int count() const { return static_cast<int>(segments_.size()); }
  QToolButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }

  // The checked segment, or −1 for none.
  int selectedIndex() const;
  void setSelectedIndex(int index);

 signals:
  // A segment was clicked, also the one already checked.
  void segmentClicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Only the segment Tab should reach takes the focus from the keyboard.
  void updateTabStop();

  QHBoxLayout* layout_;
  QButtonGroup* group_;
  std::vector<QToolButton*> segments_;
  // The segment under a press that may still end in a click, which reports it itself.
  int pressedIndex_ = -1;
  bool selecting_ = false;
};

}  // namespace lumivane
