/*
 * Drives a sign's board, the bands of its frame and the QR images over it from shared observable
 * objects. Changes are gathered by inputsChanged into one queued tick. A tick reads the state at a
 * single moment, configures the board and bands, places the overlays, sets comments and balls
 * moving and finally decides when the timer fires next. The timer runs only while the field is
 * visible and its schedule is not paused, so a still sign costs no ticks until something changes.
 */
#include "board_view/sign_field.h"

#include "audience/audience_comment_feed.h"
#include "audience/audience_comment_mode.h"
#include "board_view/board_view.h"
#include "board_view/frame_stage.h"
#include "board_view/over_board_window.h"
#include "board_view/pointer_catcher.h"
#include "board_view/sign_field_bands.h"
#include "board_view/sign_field_board.h"
#include "board_view/sign_field_layers.h"
#include "board_view/sign_field_qr_overlay.h"
#include "content/qr_board.h"
#include "content/sign_content.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/desktop/accessible_press.h"
#include "render/ball_board.h"
#include "render/ball_field.h"
#include "render/board/cell_frame_cells.h"
#include "text/installed_fonts.h"

#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace lumivane {

namespace {

// The longest time step the plane decay and the balls take, so a late tick never jumps.
constexpr double kMaxMotionStepSeconds = 0.1;

// The finite check comes first because std::clamp would let NaN through. A gap of 0.25 s counts as
// 0.1, and a clock set back counts as 0.
double clampedStep(double seconds) {
  return std::isfinite(seconds) ? std::clamp(seconds, 0.0, kMaxMotionStepSeconds) : 0.0;
}

bool hasClockBand(const FrameLayout& layout) {
  return std::any_of(layout.bands.begin(), layout.bands.end(),
                     [](const FrameBandPlacement& placement) { return placement.band.role == QLatin1String("clock"); });
}

}  // namespace

// The conditions a tick and the schedule read, taken at one moment.
struct SignField::Conditions {
  bool editingNow = false;
  bool qrShown = false;
  bool qrFillsBoard = false;
  bool qrAsLED = false;
  bool qrStatic = false;
  bool commentInkShows = false;
  bool commentsMove = false;
  bool ballsMove = false;
  bool planeActive = false;
  bool sparksLive = false;
};

// The objects passed in must outlive the field: the destructor still uses the feed.
SignField::SignField(SignFieldObjects objects, QWidget* parent, Clock clock)
    : QWidget(parent), objects_(objects), clock_(std::move(clock)) {
  stage_ = new FrameStage(this, clock_);
  content_ = new QWidget;
  board_ = new BoardView(content_);
  // The board and the catcher are both made before the content is handed to the stage, because the
  // placing function given with it uses them.
  catcher_ = new PointerCatcher(objects_.plane, this);
  board_->installEventFilter(catcher_);
  // A press from an assistive tool carries no point, so it runs editPress_ instead of the click
  // function. It is offered only while both are set.
  setAccessiblePress(
      *board_, [this] { return catcher_->onEditClick() && editPress_; }, [this] { editPress_(); });
  stage_->setField(content_, [this](QWidget& content, const FrameFieldGeometry& geometry) {
    placeContent(content, geometry);
    board_->setGeometry(geometry.placed(QRectF(geometry.layout.boardRect())).toRect());
    syncCatcher();
  });
  fullQR_ = new SignFieldQROverlay(SignFieldQROverlay::Kind::fullBoard, this);
  cornerQR_ = new SignFieldQROverlay(SignFieldQROverlay::Kind::cornerCard, this);

  // Qt's default coarse timers may be off by about 5 % of the interval, which would make motion
  // uneven.
  timeline_.setTimerType(Qt::PreciseTimer);
  connect(&timeline_, &QTimer::timeout, this, &SignField::tick);
  for (ObservableObject* object :
       std::initializer_list<ObservableObject*>{&objects_.model, &objects_.look, &objects_.transport, &objects_.plane,
                                                &objects_.feed, &objects_.balls, &objects_.qr, &objects_.fonts}) {
    connect(object, &ObservableObject::didChange, this, [this] { inputsChanged(); });
  }
  // Besides the queued tick, a transport change reaches the playback clock directly, so a pause or
  // resume takes effect at the moment of the change and not when the tick comes.
  connect(&objects_.transport, &ObservableObject::didChange, this, [this] { syncPlaybackClock(); });
  for (ObservableObject* object :
       std::initializer_list<ObservableObject*>{&objects_.model, &objects_.qr, &objects_.plane}) {
    connect(object, &ObservableObject::didChange, this, [this] { syncCatcher(); });
  }
  syncStageInputs();
  syncCatcher();
}

SignField::~SignField() {
  objects_.feed.removeSurface(commentSurfaceID_);
  // The QR images live beside the board in the top-level window, not inside the field.
  delete fullQR_.data();
  // Both pointers are guarded: if the top-level window has already destroyed the images they are
  // null, and deleting null does nothing.
  delete cornerQR_.data();
}

// An inactive field stops its playback clock, gives up its comment surface and settles its stage,
// but still ticks once to draw the new state.
void SignField::setActive(bool active) {
  if (active == isActive_) return;
  isActive_ = active;
  if (!active) objects_.feed.removeSurface(commentSurfaceID_);
  syncPlaybackClock();
  stage_->setSceneActive(active);
  inputsChanged();
}

void SignField::setReduceMotion(bool on) {
  if (on == reduceMotion_) return;
  reduceMotion_ = on;
  inputsChanged();
}

void SignField::setDimFlashingLights(bool on) {
  if (on == dimFlashingLights_) return;
  dimFlashingLights_ = on;
  inputsChanged();
}

// Only the corner card depends on the cover, so the overlays are placed again without a tick.
void SignField::setLeftCover(double width) {
  if (width == leftCover_) return;
  leftCover_ = width;
  placeOverlays();
}

void SignField::setEditing(SignFieldEditing editing) {
  editing_ = std::move(editing);
  inputsChanged();
}

void SignField::setEditClick(std::function<void(QPointF)> editClick, std::function<void()> editPress) {
  catcher_->setOnEditClick(std::move(editClick));
  editPress_ = std::move(editPress);
  // The board's accessible name depends on whether an edit click is set.
  syncCatcher();
}

void SignField::setEditMask(std::shared_ptr<const TextMask> mask) {
  editMask_ = std::move(mask);
  inputsChanged();
}

void SignField::setInteractionLayer(QWidget* layer) {
  // The field owns the layer: the one before is deleted, also when null is passed. Passing the
  // same layer again keeps it.
  if (interactionLayer_ && interactionLayer_ != layer) delete interactionLayer_.data();
  interactionLayer_ = layer;
  if (layer) {
    // The editor takes the presses over the board while it is there.
    board_->removeEventFilter(catcher_);
    layer->setParent(this);
    // Reparenting hides a widget, so it has to be shown again.
    layer->show();
  } else {
    // Qt does not run a filter twice when it is installed again, so passing null repeatedly does
    // no harm.
    board_->installEventFilter(catcher_);
  }
  placeOverlays();
}

SignField::Conditions SignField::conditions(Date now) const {
  const QRBoard& qr = objects_.qr;
  const AudienceCommentFeed& feed = objects_.feed;
  const PointerPlane& plane = objects_.plane;
  Conditions c;
  c.editingNow = editing_.isEditing && editing_.isEditing();
  // Editing hides the QR code from every condition below, so the board shows the message being
  // edited.
  c.qrShown = qr.isShowing() && qr.matrix().has_value() && !c.editingNow;
  c.qrFillsBoard = c.qrShown && qr.placement() == QRPlacement::full;
  c.qrAsLED = c.qrShown && qr.asLED();
  // A full-board code is static in either form, and so is a corner code made of LEDs; only a
  // corner card drawn as an image leaves the plane running. A corner LED code stops the plane but
  // not the comments or balls, which stop only when the code fills the board.
  c.qrStatic = c.qrShown && (qr.asLED() || qr.placement() == QRPlacement::full);
  const bool hasComments = !feed.active().empty() || !feed.pending().empty();
  // Banner mode has ink to show even without comments, but then nothing moves: commentsMove needs
  // at least one active or pending comment.
  c.commentInkShows = feed.commentsEnabled() && (hasComments || feed.mode() == AudienceCommentMode::banner);
  c.commentsMove = feed.commentsEnabled() && hasComments && !c.qrFillsBoard;
  c.ballsMove = objects_.balls.enabled() && !c.qrFillsBoard;
  // Lit cells keep the plane active after the pointer has left, until they have faded out.
  c.planeActive = !c.qrStatic && (plane.pointerCell().has_value() || plane.litCellCount() != 0);
  c.sparksLive = c.editingNow && editing_.sparksLive && editing_.sparksLive(now.unixSeconds());
  return c;
}

SignFieldSchedule SignField::schedule() const {
  // Read afresh, not taken over from the tick: decay may just have put out the last lit cells, and
  // then the plane no longer asks for another tick.
  const Conditions c = conditions(clock_());
  const SignModel& model = objects_.model;
  SignFieldMotion motion;
  motion.isActive = isActive_;
  motion.transportPaused = objects_.transport.isPaused();
  motion.pointerIsDown = objects_.plane.pointerIsDown();
  motion.sparksLive = c.sparksLive;
  motion.commentsMove = c.commentsMove;
  motion.ballsMove = c.ballsMove;
  motion.planeActive = c.planeActive;
  motion.qrStatic = c.qrStatic;
  motion.ledFrameAnimated = ledFrameIsAnimated(model.resolvedLEDFrame());
  // The overlay and the bands are both asked, since a clock band can be on screen while the
  // message has no overlay.
  motion.clockFree =
      (model.overlayKind() == DynamicOverlayKind::none || model.overlayKind() == DynamicOverlayKind::number) &&
      !hasClockBand(stage_->frameLayout());
  return signFieldSchedule(motion);
}

void SignField::syncPlaybackClock() {
  playbackClock_.setRunning(isActive_ && !objects_.transport.isPaused(), clock_());
}

void SignField::syncStageInputs() {
  const SignModel& model = objects_.model;
  FrameStageInputs inputs;
  inputs.descriptor = model.resolvedFrame();
  inputs.ledPitch = model.ledPitch();
  inputs.isMirrored = model.isMirrored();
  inputs.materialStyle = objects_.look.materialStyle();
  const Float3 rgb = model.colorMode().rgb();
  inputs.overlayStyle.tint = FrameColor{rgb[0], rgb[1], rgb[2], 1.0};
  inputs.overlayStyle.isRainbow = model.colorMode().kind == ColorMode::Kind::rainbow;
  // An inactive field gives the stage reduced motion too, whatever the user's setting.
  inputs.reduceMotion = reduceMotion_ || !isActive_;
  inputs.ledFrame = model.resolvedLEDFrame();
  stage_->setInputs(std::move(inputs));
}

// Keeps mirroring and size in step with what is on screen, since presses are converted with them.
// It runs after each placing by the stage and when the model, the QR board or the plane changes.
void SignField::syncCatcher() {
  const SignModel& model = objects_.model;
  const PointerPlane& plane = objects_.plane;
  const QSizeF size = board_->size();
  catcher_->setMirrored(model.isMirrored());
  catcher_->setFieldSize(size);

  // Described on the grid its direct layer uses: the plane's own while the plane shows.
  const GridLayout grid = !plane.pointerCell() && plane.litCellCount() == 0
                              ? GridLayout::forField(size, model.ledPitch())
                              : GridLayout{PointerPlane::kRows, PointerPlane::kColumns, QSizeF(1, 1)};
  const QString name =
      catcher_->onEditClick() ? tr("Edit Message…") : SignContent::current(model, objects_.qr, grid).title();
  const QString text = SignContent::text(model, objects_.qr, grid);
  // Written only when different: plane changes during a stroke bring many calls, and setting a
  // name or description can notify assistive tools.
  if (board_->accessibleName() != name) board_->setAccessibleName(name);
  if (board_->accessibleDescription() != text) board_->setAccessibleDescription(text);
}

// Matches board views to bands by id. With views for A and B and a layout of B and C, B's view is
// kept and moved, C gets a new one and A's is deleted. This relies on ids being unique within a
// layout.
void SignField::placeContent(QWidget& content, const FrameFieldGeometry& geometry) {
  const FrameLayout& layout = geometry.layout;
  std::map<QString, BoardView*> kept;
  bool added = false;
  for (const FrameBandPlacement& placement : layout.bands) {
    auto found = bandViews_.find(placement.band.id);
    BoardView* view = nullptr;
    if (found != bandViews_.end()) {
      view = found->second;
      // Taken out of the old map, so that what remains there after the loop belongs to bands that
      // are gone.
      bandViews_.erase(found);
    } else {
      view = new BoardView(&content);
      // Qt does not show a child added to a parent that is already visible. The view gets its
      // configuration in a tick, not here.
      view->show();
      added = true;
    }
    view->setGeometry(geometry.placed(placement.rect).toAlignedRect());
    kept[placement.band.id] = view;
  }
  for (auto& [id, view] : bandViews_) delete view;
  bandViews_ = std::move(kept);
  // A new board window comes up over the overlays shown before it, so they have to be raised
  // again.
  if (added) {
    raiseOverlays();
    emit boardWindowAdded();
  }
}

void SignField::raiseOverlays() {
  raiseOverBoard({fullQR_.data(), cornerQR_.data()});
  if (interactionLayer_ && !interactionLayer_->isHidden()) interactionLayer_->raise();
}

void SignField::placeOverlays() {
  const SignModel& model = objects_.model;
  const QSizeF size = this->size();
  if (interactionLayer_) {
    // Worked out from the field's present size, because moves, resizes and setters call this
    // outside a tick too.
    const FrameLayout layout = FrameLayout::compute(model.resolvedFrame(), model.resolvedLEDFrame(), {},
                                                    QRectF(0, 0, size.width(), size.height()), model.ledPitch());
    interactionLayer_->setGeometry(layout.boardRect());
    interactionLayer_->raise();
  }

  const QRBoard& qr = objects_.qr;
  const bool editingNow = editing_.isEditing && editing_.isEditing();
  const bool imageShown = qr.isShowing() && qr.matrix().has_value() && !qr.asLED();
  const QImage image = imageShown ? qr.signImage() : QImage();
  // Both overlays are told each time, one or both with a null image, so a change of placement
  // takes the image from one and gives it to the other. While editing, the full image gives way
  // but the corner card stays. A code made of LEDs is part of the board's layers and needs
  // neither.
  fullQR_->showImage(imageShown && qr.placement() == QRPlacement::full && !editingNow ? image : QImage(), size);
  cornerQR_->showImage(imageShown && qr.placement() == QRPlacement::corner ? image : QImage(), size, leftCover_);
}

void SignField::tick() {
  // Cleared first, so a change made during this tick can queue another. If the timer got here
  // before a queued refresh, that refresh finds the flag cleared and does nothing.
  refreshQueued_ = false;
  // Comes before the stage's layout is read, so that the sizes below follow the model's present
  // frame.
  syncStageInputs();
  const Date now = clock_();
  const SignModel& model = objects_.model;
  const Conditions c = conditions(now);
  const FrameLayout layout = stage_->frameLayout();
  const QSizeF contentSize = layout.boardSize();
  const double clockTime = playbackClock_.time(now);
  const OverlayPresentation presentation = model.overlayPresentation(now);
  const double dt = lastTick_ ? now.secondsSince(*lastTick_) : 0;
  const bool firstTick = !lastTick_;
  lastTick_ = now;

  std::optional<std::vector<double>> planeLevels;
  // Decay both fades the plane and returns its levels, so it must run just once in a tick. After a
  // long gap it fades by 0.1 s at most.
  if (c.planeActive) planeLevels = objects_.plane.decay(clampedStep(dt));

  const GridLayout grid = GridLayout::forField(contentSize, model.ledPitch());
  SignFieldLayerInputs layerInputs;
  layerInputs.boardGrid = grid;
  layerInputs.contentSize = contentSize;
  layerInputs.planeLevels = std::move(planeLevels);
  if (c.editingNow && editing_.rasterizeInk) {
    SignFieldEditInk ink = editing_.rasterizeInk(grid, now.unixSeconds());
    layerInputs.editInkLevels = std::move(ink.levels);
    layerInputs.editInkTints = std::move(ink.tints);
  }
  // The comments, balls and matrix are lent by pointer, so their owners must not change them
  // before signFieldLayers has run.
  if (c.commentInkShows) layerInputs.comments = &objects_.feed;
  if (objects_.balls.enabled()) layerInputs.balls = &objects_.balls.balls();
  // The matrix is certain to be there: qrAsLED implies qrShown, which requires it.
  if (c.qrAsLED) layerInputs.qrMatrix = &*objects_.qr.matrix();
  layerInputs.qrPlacement = objects_.qr.placement();
  layerInputs.qrFillsBoard = c.qrFillsBoard;

  const FontSelection font = objects_.fonts.selection(model.fontId());
  SignFieldBoardInputs boardInputs;
  boardInputs.materialStyle = objects_.look.materialStyle();
  boardInputs.fontSelection = font;
  boardInputs.contentSize = contentSize;
  boardInputs.presentation = presentation;
  boardInputs.clockTime = clockTime;
  boardInputs.isActive = isActive_;
  boardInputs.transportPaused = objects_.transport.isPaused();
  boardInputs.reduceMotion = reduceMotion_;
  boardInputs.dimFlashingLights = dimFlashingLights_;
  boardInputs.pointerIsDown = objects_.plane.pointerIsDown();
  boardInputs.editingNow = c.editingNow;
  boardInputs.editMask = editMask_;
  boardInputs.qrShown = c.qrShown;
  boardInputs.qrFillsBoard = c.qrFillsBoard;
  boardInputs.qrAsLED = c.qrAsLED;
  boardInputs.layers = signFieldLayers(layerInputs);
  // The same object from which advanceMotion reads the distance travelled, tying the balls to the
  // board's scrolling.
  boardInputs.scrollExportClock = ballScrollClock_;
  board_->setConfiguration(signFieldBoardConfiguration(model, boardInputs));

  SignFieldBandInputs bandInputs;
  bandInputs.materialStyle = boardInputs.materialStyle;
  bandInputs.fontSelection = font;
  bandInputs.presentation = presentation;
  bandInputs.clockTime = clockTime;
  bandInputs.isActive = isActive_;
  bandInputs.transportPaused = boardInputs.transportPaused;
  bandInputs.reduceMotion = reduceMotion_;
  bandInputs.dimFlashingLights = dimFlashingLights_;
  for (const FrameBandPlacement& placement : layout.bands) {
    const auto view = bandViews_.find(placement.band.id);
    // A band the stage has not placed yet has no view; it is configured in a tick after that.
    if (view == bandViews_.end()) continue;
    view->second->setConfiguration(signFieldBandConfiguration(model, placement.band, bandInputs));
  }

  placeOverlays();
  // The first tick has no earlier one to measure from, so nothing moves in it.
  if (!firstTick) advanceMotion(now, c, layout, presentation);
  reschedule();
}

void SignField::advanceMotion(Date now, const Conditions& c, const FrameLayout& layout,
                              const OverlayPresentation& presentation) {
  const QSizeF contentSize = layout.boardSize();
  // Deferred, so the published state they change moves outside the tick that built the board.
  if (c.commentsMove) {
    QTimer::singleShot(0, this, [this, contentSize] { objects_.feed.advance(commentSurfaceID_, contentSize); });
  }
  if (!c.ballsMove) return;
  // The time of the last ball step is kept while the balls rest, so the first step afterwards
  // spans the whole rest; the clamp cuts it to 0.1 s.
  const double db = lastBallTick_ ? clampedStep(now.secondsSince(*lastBallTick_)) : 0;
  lastBallTick_ = now;
  const SignModel& model = objects_.model;
  BallBoardInputs inputs;
  inputs.presentation = presentation;
  inputs.fieldSize = contentSize;
  inputs.isEditing = c.editingNow;
  inputs.editMask = editMask_;
  inputs.playbackMode = model.playbackMode();
  inputs.scrollAxis = model.scrollAxis();
  inputs.textScale = model.textScale();
  inputs.ledPitch = model.ledPitch();
  inputs.allowsPortraitTate = model.resolvedFrame().allowsPortraitTate;
  inputs.fontSelection = objects_.fonts.selection(model.fontId());
  inputs.traveled = ballScrollClock_->traveled;
  // The inputs and the step are captured by value, as the locals are gone when this runs. The
  // balls are read only then, and Qt drops the call if the field has been destroyed.
  QTimer::singleShot(0, this, [this, inputs, db] { objects_.balls.step(ballBoard(inputs, objects_.balls), db); });
}

void SignField::reschedule() {
  const SignFieldSchedule schedule = this->schedule();
  if (schedule.paused || !isVisible()) {
    timeline_.stop();
    return;
  }
  // An interval of 1/24 s becomes 42 ms. The lower bound matters because a Qt timer of 0 ms fires
  // on every pass of the event loop.
  const int interval = std::max(1, static_cast<int>(std::lround(schedule.minimumInterval * 1000)));
  // Starting a running timer begins its wait anew, so frequent input changes would keep pushing
  // the next timeout back.
  if (!timeline_.isActive() || timeline_.interval() != interval) timeline_.start(interval);
}

// Ten changes in one turn of the event loop make one tick. A hidden field ticks as well, but
// reschedule then leaves its timer stopped.
void SignField::inputsChanged() {
  if (refreshQueued_) return;
  refreshQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    if (refreshQueued_) tick();
  });
}

void SignField::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The QR images lie in the top-level window, so they do not move along with the field by
  // themselves.
  placeOverlays();
}

void SignField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  stage_->setGeometry(rect());
  placeOverlays();
  inputsChanged();
}

void SignField::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The board's window has just been made or shown, over whatever was shown before it.
  raiseOverlays();
  syncPlaybackClock();
  inputsChanged();
}

void SignField::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // Comments must not count a hidden field among the surfaces they cross.
  objects_.feed.removeSurface(commentSurfaceID_);
  timeline_.stop();
  // Not inside the field, the QR images do not hide with it.
  for (SignFieldQROverlay* overlay : {fullQR_.data(), cornerQR_.data()}) {
    // The tick queued by the next showEvent places them again.
    if (overlay) overlay->hide();
  }
}

}  // namespace lumivane
