#pragma once

#include "ui/panels/scroll_document.h"

namespace lumivane {

// The frame of an inspector panel that does not scroll by itself: a scroll document holding the
// panel 16 px from every side, across the column's width, at its leading edge. Plain push
// buttons inside take the glass look (a translucent light fill, rounded, with a fine border);
// a button's own style sheet wins over it. Main thread only.
class FeaturePane : public ScrollDocument {
  Q_OBJECT
 public:
  static constexpr int kMargin = 16;

  explicit FeaturePane(QWidget* panel = nullptr, QWidget* parent = nullptr,
                       std::function<bool()> increaseContrast = {});

  // Replaces the panel (taking it over); the scroll area stays.
  void setPanel(QWidget* panel);
  QWidget* panel() const { return panel_; }

 private:
  QPointer<QWidget> panel_;
};

}  // namespace lumivane
