#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <functional>

namespace lumivane {

// A vertically scrolling document for a pane's content: no frame, no background, the pane
// scroller, and never any horizontal scrolling. The content is as wide as the visible area
// and sits at its top; the document is at least as tall as the visible area.
//
// While the document scrolls, and for 150 ms after its last movement, it shields its content:
// presses and double-clicks in the document do nothing, nor do the moves and releases of such
// a press, so a click that lands just after a scroll gesture does not operate a control; a
// press begun before the scrolling keeps its release, so no button stays pressed. Wheel
// events over any control inside go on scrolling the document instead of reaching it.
//
// Main thread only.
class ScrollDocument : public QScrollArea {
  Q_OBJECT
 public:
  static constexpr int kSettleMilliseconds = 150;

  explicit ScrollDocument(QWidget* parent = nullptr, std::function<bool()> increaseContrast = {});

  // Replaces the content (taking it over); the scroll area and the holder stay.
  void setContent(QWidget* content);
  QWidget* content() const { return content_; }
  // The scrolled widget that holds the content at its top.
  QWidget* holder() const { return holder_; }

  bool isScrolling() const { return scrolling_; }
  // Restarted by every movement; when it fires the content takes input again.
  QTimer& settleTimer() { return settle_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void noteScroll();
  void settle();
  bool isInDocument(QObject* object) const;

  QWidget* holder_;
  QPointer<QWidget> content_;
  QTimer settle_;
  bool scrolling_ = false;
  // A press in the document was swallowed; its moves and release go the same way.
  bool swallowingPress_ = false;
};

}  // namespace lumivane
