/*
 * Builds a small fixed-size board for the panel from a sign field, four corner widgets that cover
 * its square corners, and a probe that switches the field on and off with the panel's visibility.
 * The frame owns the corners and places them again on its own show, hide, move, resize and
 * reparent events, and when the field reports a new board window. Placing a corner also shapes,
 * shows or hides, and raises it, so one call brings it fully up to date.
 */
#include "ui/tray_panel/tray_panel_preview.h"

#include "board_view/board_widget.h"
#include "board_view/chrome_paths.h"
#include "board_view/over_board_window.h"
#include "board_view/sign_field.h"
#include "board_view/window_visibility_probe.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QVBoxLayout>

#include <vector>

namespace lumivane {
namespace {

constexpr QSize kPreviewSize(296, 100);
constexpr double kCornerRadius = 6;
constexpr int kCornerSide = 6;

// One corner of the preview in the panel's background colour, with the rounded board's quarter
// left open, an over-board window kept over the preview's corner.
class PreviewCorner : public QWidget {
 public:
  PreviewCorner(Qt::Corner corner, QWidget* preview) : QWidget(preview), corner_(corner), preview_(preview) {
    makeOverBoardWindow(*this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(kCornerSide, kCornerSide);
  }

  // The corner must be positioned before its mask is made, because roundedBoard() subtracts pos().
  // In the 296 × 100 preview the bottom right corner goes to (290, 94).
  void place() {
    if (!preview_) return;
    const int right = preview_->width() - kCornerSide;
    const int bottom = preview_->height() - kCornerSide;
    const QPoint inPreview(corner_ == Qt::TopRightCorner || corner_ == Qt::BottomRightCorner ? right : 0,
                           corner_ == Qt::BottomLeftCorner || corner_ == Qt::BottomRightCorner ? bottom : 0);
    placeOverBoard(*this, *preview_, QRect(inPreview, size()));
    // Shaped as well as painted, so that the board shows through its rounded corner whatever a
    // native window's unpainted pixels hold.
    setMask(QRegion(rect()).subtracted(QRegion(roundedBoard().toFillPolygon().toPolygon())));
    // The corner copies the preview's visibility, since it is not relied on to follow the preview
    // by itself.
    setVisible(preview_->isVisible());
    raiseOverBoard({this});
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!preview_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outside;
    outside.addRect(QRectF(rect()));
    painter.fillPath(outside.subtracted(roundedBoard()),
                     preview_->parentWidget() ? preview_->parentWidget()->palette().window() : palette().window());
  }

 private:
  // The rounded board, in this corner's coordinates.
  QPainterPath roundedBoard() const {
    // With the preview itself as parent, a corner at (290, 94) gets the origin (-290, -94), so the
    // board's rectangle ends at (6, 6), the corner's own far edge.
    const QPoint origin = preview_->mapTo(parentWidget(), QPoint(0, 0)) - pos();
    return continuousRoundedRect(QRectF(QPointF(origin), QSizeF(preview_->size())), kCornerRadius);
  }

  Qt::Corner corner_;
  QPointer<QWidget> preview_;
};

// The preview's frame: keeps its corners over it wherever it moves.
class PreviewFrame : public QWidget {
 public:
  explicit PreviewFrame(QWidget* parent) : QWidget(parent) {
    setFixedSize(kPreviewSize);
    for (const Qt::Corner corner :
         {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
      corners_.push_back(new PreviewCorner(corner, this));
    }
  }

  ~PreviewFrame() override {
    // A corner that has already been destroyed reads as null here, and deleting null does nothing.
    for (const QPointer<PreviewCorner>& corner : corners_) delete corner.data();
  }

  void placeCorners() {
    for (const QPointer<PreviewCorner>& corner : corners_) {
      if (corner) corner->place();
    }
  }

 protected:
  bool event(QEvent* event) override {
    // The base class goes first and its answer is returned, so placing the corners never changes
    // how the event counts as handled.
    const bool handled = QWidget::event(event);
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ParentChange:
        placeCorners();
        break;
      default:
        break;
    }
    return handled;
  }

 private:
  std::vector<QPointer<PreviewCorner>> corners_;
};

}  // namespace

QWidget* makePanelBoardPreview(const AppObjects& objects, QWidget* parent) {
  // Callers must expect null and leave the preview out.
  if (!BoardWidget::isSupported()) return nullptr;
  auto* frame = new PreviewFrame(parent);
  auto* field = new SignField({objects.model, objects.look, objects.fontManager, objects.transport, objects.plane,
                               objects.comments, objects.balls, objects.qr},
                              frame);
  // A board window added later could cover the corners; placing them raises them again.
  QObject::connect(field, &SignField::boardWindowAdded, frame, &PreviewFrame::placeCorners);
  // Zero-size and behind the field: it only watches the panel's window.
  auto* probe = new WindowVisibilityProbe(
      [field = QPointer<SignField>(field)](bool visible) {
        // The field and the probe are siblings, and the field may be destroyed first, so it is
        // held weakly.
        if (field) field->setActive(visible);
      },
      frame);
  probe->lower();
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field);
  return frame;
}

}  // namespace lumivane
