#pragma once

#include <QProxyStyle>

#include <functional>

class QAbstractScrollArea;

namespace lumivane {

// The slim scroll bar of the panes: no track, no arrow buttons, only a rounded knob in the
// text colour (0.65 opaque, fully opaque under increased contrast). The bar keeps its own
// narrow room beside the content instead of overlaying it and fading out.
class PaneScrollerStyle : public QProxyStyle {
  Q_OBJECT
 public:
  static constexpr int kExtent = 11;
  static constexpr double kKnobOpacity = 0.65;

  explicit PaneScrollerStyle(std::function<bool()> increaseContrast = {});

  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                       const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

 private:
  std::function<bool()> increaseContrast_;
};

// Gives the scroll area's vertical bar the pane scroller. A bar that has it keeps its style
// object; a scroll area whose vertical bar is always off gets nothing. The horizontal bar is
// never touched.
void installPaneScroller(QAbstractScrollArea& area, std::function<bool()> increaseContrast = {});

}  // namespace lumivane
