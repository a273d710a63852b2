#pragma once

#include "ui/main_window/glass_panel.h"

#include <QPointer>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace lumivane {

// A glass column floating over the leading or trailing edge of the board field: a fixed width
// (wider only where its content cannot be narrower, as in a language of longer words), the
// field's height, 8 px clear of the field's edges. Outside the field's layout, so the board
// keeps its size beneath it.
//
// Its content is built when the column appears and dropped when it has gone. Appearing and
// going either happen at once or slide from and to the edge (by the column's width and its
// margin) while fading, over 200 ms. Main thread only.
class FloatingColumn : public GlassPanel {
  Q_OBJECT
 public:
  enum class Edge { leading, trailing };
  static constexpr int kMargin = 8;
  static constexpr int kSlideMilliseconds = 200;

  FloatingColumn(Edge edge, int width, std::function<QWidget*()> makeContent, QWidget* parent);

  // Brings the column in or takes it out, sliding when `animated`, else at once (which also
  // finishes a slide under way).
  void setPresent(bool present, bool animated);
  bool isPresent() const { return present_; }

  // Places the column over `field`, a rectangle in the parent's coordinates, as far in as its
  // slide has come.
  void place(const QRect& field);

  // How far in from its edge of the field the column reaches once in place (its margin and
  // width); 0 while it is not present.
  int coveredWidth() const;

  // The slide: its value runs, eased, from 0 (gone) to 1 (in place); going runs it backwards.
  QVariantAnimation* slide() const { return slide_; }
  double slideProgress() const { return progress_; }
  // What the column shows while it is present or going; none once it has gone.
  QWidget* content() const { return content_; }

 protected:
  bool event(QEvent* event) override;

 private:
  void setProgress(double progress);
  void slideEnded();
  void applyGeometry();
  int columnWidth() const;

  Edge edge_;
  int width_;
  std::function<QWidget*()> makeContent_;
  QWidget* host_;
  QGraphicsOpacityEffect* fade_;
  QVariantAnimation* slide_;
  QPointer<QWidget> content_;
  QRect field_;
  bool present_ = false;
  double progress_ = 0;
};

}  // namespace lumivane
