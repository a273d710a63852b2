#pragma once

#include "board_view/sign_field_qr_overlay.h"
#include "board_view/sign_field_schedule.h"
#include "model/board/grid_layout.h"
#include "model/board/pausable_board_clock.h"
#include "model/look/cell_tint.h"
#include "platform/date.h"
#include "render/board/frame_layout.h"
#include "render/still/scroll_export_clock.h"
#include "text/text_mask.h"

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

class AudienceCommentFeed;
class BallField;
class BoardView;
class InstalledFonts;
class FrameStage;
class SignModel;
class PointerCatcher;
class PointerPlane;
class QRBoard;
class SignLook;
struct FrameFieldGeometry;
struct OverlayPresentation;
class Transport;

// The shared objects a board field shows and drives; they outlive the field.
struct SignFieldObjects {
  SignModel& model;
  SignLook& look;
  InstalledFonts& fonts;
  Transport& transport;
  PointerPlane& plane;
  AudienceCommentFeed& feed;
  BallField& balls;
  QRBoard& qr;
};

// The editor's ink over the board: a level and a tint word per cell of a grid.
struct SignFieldEditInk {
  std::vector<double> levels;
  std::vector<CellTint> tints;
};

// How a field learns of an in-place edit. Where the message cannot be edited in place every
// member stays empty.
struct SignFieldEditing {
  // The message is being edited in place now.
  std::function<bool()> isEditing;
  // The editor's caret, selection and sparks on a grid at a board time (seconds since 1970).
  std::function<SignFieldEditInk(const GridLayout& grid, double nowSeconds)> rasterizeInk;
  // The editor's sparks still glow at a board time.
  std::function<bool(double nowSeconds)> sparksLive;
};

// The board field: the live LED board inside its frame, with the frame's bands, what the pointer
// plane, the audience comments, the bouncing balls and a QR code add over it, and the editor's
// layer over the board. It rebuilds the board on a timeline whose rate follows what moves
// (`signFieldSchedule`), advances the playback clock while the surface is active and the
// transport plays, and steps the comments and the balls after each tick. Main thread only.
class SignField : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<Date()>;

  explicit SignField(SignFieldObjects objects, QWidget* parent = nullptr, Clock clock = &Date::now);
  ~SignField() override;

  // The hosting surface is visible and active. Off withdraws the field's comment surface and
  // stops the playback clock.
  void setActive(bool active);
  bool isActive() const { return isActive_; }
  void setReduceMotion(bool on);
  void setDimFlashingLights(bool on);
  // How far in from the field's left edge a panel of the host covers the board: the corner QR
  // card (at the bottom left, where the QR code drawn in LEDs goes too) stands clear of it,
  // where it can be seen and scanned.
  void setLeftCover(double width);

  void setEditing(SignFieldEditing editing);
  // Begins an in-place edit at a point of the board, for a left press on it (the point is in the
  // board's top-down coordinates, mirrored back on a mirrored board). Empty where the message
  // cannot be edited in place: a left press then does nothing. While it is set, the board is a
  // button named "Edit Message…" to assistive technology, whose press calls `editPress` (an
  // edit begun without a point, as from a menu).
  void setEditClick(std::function<void(QPointF)> editClick, std::function<void()> editPress = {});
  // The editor's latest text mask, drawn instead of the draft while editing.
  void setEditMask(std::shared_ptr<const TextMask> mask);
  // The editor's layer, placed over the board's content rectangle. The field takes it as a
  // child, replacing (and deleting) an earlier one. While there is none, the pointer catcher
  // acts on the presses and drags over the board.
  void setInteractionLayer(QWidget* layer);
  QWidget* interactionLayer() const { return interactionLayer_; }
  // Puts the QR images and the interaction layer back over the board's native window. A host
  // whose own native windows rise over the board calls it before raising those.
  void raiseOverlays();

  // The timeline's schedule as things stand.
  SignFieldSchedule schedule() const;
  // One timeline tick now: rebuilds the board and its bands, then advances comments and balls.
  void tick();

  FrameStage& stage() { return *stage_; }
  BoardView& boardView() { return *board_; }
  // Filters the main board's pointer events while there is no interaction layer.
  const PointerCatcher& pointerCatcher() const { return *catcher_; }
  // The band boards by band identifier.
  const std::map<QString, BoardView*>& bandViews() const { return bandViews_; }
  const SignFieldQROverlay& fullQRImage() const { return *fullQR_; }
  const SignFieldQROverlay& cornerQRCard() const { return *cornerQR_; }
  const QUuid& commentSurfaceID() const { return commentSurfaceID_; }
  const PausableBoardClock& playbackClock() const { return playbackClock_; }

 signals:
  // A board of a frame band has been made: its native window stacks over every window shown
  // before it, so the host raises its own over-board windows again. The field's are raised.
  void boardWindowAdded();

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  struct Conditions;
  Conditions conditions(Date now) const;
  void syncPlaybackClock();
  void syncStageInputs();
  // Keeps the pointer catcher's mirroring and size, and the board's accessible text, in step
  // with the model and the board.
  void syncCatcher();
  void placeContent(QWidget& content, const FrameFieldGeometry& geometry);
  void placeOverlays();
  void advanceMotion(Date now, const Conditions& conditions, const FrameLayout& layout,
                     const OverlayPresentation& presentation);
  void reschedule();
  // A published input changed: the board is rebuilt once in a later turn of the event loop.
  void inputsChanged();

  SignFieldObjects objects_;
  Clock clock_;
  bool isActive_ = true;
  bool reduceMotion_ = false;
  bool dimFlashingLights_ = false;
  double leftCover_ = 0;
  SignFieldEditing editing_;
  std::shared_ptr<const TextMask> editMask_;

  PausableBoardClock playbackClock_;
  std::optional<Date> lastTick_;
  std::optional<Date> lastBallTick_;
  std::shared_ptr<ScrollExportClock> ballScrollClock_ = std::make_shared<ScrollExportClock>();
  QUuid commentSurfaceID_ = QUuid::createUuid();

  FrameStage* stage_ = nullptr;
  QWidget* content_ = nullptr;
  BoardView* board_ = nullptr;
  std::map<QString, BoardView*> bandViews_;
  std::function<void()> editPress_;
  PointerCatcher* catcher_ = nullptr;
  QPointer<QWidget> interactionLayer_;
  QPointer<SignFieldQROverlay> fullQR_;
  QPointer<SignFieldQROverlay> cornerQR_;
  QTimer timeline_;
  bool refreshQueued_ = false;
};

}  // namespace lumivane
