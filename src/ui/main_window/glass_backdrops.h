#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>
#include <vector>

class QWidget;

namespace lumivane {

class BoardWidget;
class GlassPanel;

// Keeps the glass panels over a board showing the board beneath them. After a repaint of the
// board, each visible panel's rectangle is read back from the board's window, blurred and handed
// to the panel; at most every `kMinimumInterval` milliseconds while the board animates, and at
// the next repaint after a panel appears, moves or changes size. A panel repaints only when
// what lies beneath it has changed. Main thread only.
class GlassBackdrops : public QObject {
  Q_OBJECT
 public:
  static constexpr int kMinimumInterval = 50;
  // How much smaller the backdrop is sampled before it is spread back out: the blur's reach.
  static constexpr int kBlurFactor = 4;

  // `host` is the panels' parent, whose coordinates place them.
  GlassBackdrops(BoardWidget& board, QWidget& host, QObject* parent = nullptr);
  ~GlassBackdrops() override;

  void addPanel(GlassPanel& panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void capture();
  void captureSoon();

  QPointer<BoardWidget> board_;
  QWidget& host_;
  std::vector<QPointer<GlassPanel>> panels_;
  // What each panel showed last: its rectangle and the small sample its backdrop was spread from.
  struct Shown {
    QRect rect;
    QImage sample;
  };
  std::map<const GlassPanel*, Shown> shown_;
  bool forced_ = true;
  qint64 lastCapture_ = 0;
};

}  // namespace lumivane
