#include "ui/main_window/main_window.h"

#include "board_view/board_view.h"
#include "board_view/over_board_window.h"
#include "board_view/sign_field.h"
#include "board_view/window_visibility_probe.h"
#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/sign_content.h"
#include "content/sign_editing.h"
#include "model/board/pointer_plane.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/desktop/accessibility_announcement.h"
#include "shell/app_delegate.h"
#include "shell/saved_board.h"
#include "ui/editor/sign_editor_host.h"
#include "ui/inspector/qr_panel.h"
#include "ui/inspector/sign_inspector.h"
#include "ui/inspector/surfaces_panel.h"
#include "ui/inspector/time_panel.h"
#include "ui/library/sign_library.h"
#include "ui/main_window/board_toolbar.h"
#include "ui/main_window/floating_column.h"
#include "ui/main_window/glass_backdrops.h"
#include "ui/main_window/glass_panel.h"
#include "ui/main_window/main_window_board_grid.h"
#include "ui/main_window/toolbar_icons.h"
#include "ui/panels/feature_pane.h"
#include "ui/panels/inspector_navigation.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/pane_tabs.h"
#include "ui/panels/presentation.h"
#include "ui/remote_panels/remote_panel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUndoStack>
#include <QWindow>

namespace lumivane {
namespace {

// Distances from the edges of the board field.
constexpr int kBadgeBottom = 76;
constexpr int kDoneBottom = 16;
constexpr int kContentBarTop = 8;
constexpr int kLibraryWidth = 252;
constexpr int kInspectorWidth = 320;
// The window's smallest size, where the screen can hold it.
constexpr QSize kMinimumSize(880, 500);

const char* const kDoneStyle =
    "QPushButton { background: transparent; color: white; border: none; padding: 8px 28px;"
    " font-size: 15px; font-weight: 600; }"
    "QPushButton:pressed { color: #c8c8cc; }";
const char* const kBackToMessageStyle =
    "QPushButton { background: #4a4a4f; color: white; border: none; border-radius: 11px; padding: 3px 12px; }"
    "QPushButton:pressed { background: #5e5e64; }";

// Whether Space would work the focused control of `window`: a button, switch, tile, list or
// picker the user reached with the keyboard (Qt marks a window whose focus moved by Tab or a
// shortcut). After a click, Space pauses again.
bool spaceWorksFocusedControl(const QWidget& window, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Space || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  if (!window.testAttribute(Qt::WA_KeyboardFocusChange)) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != &window) return false;
  return qobject_cast<const QAbstractButton*>(focus) != nullptr ||
         qobject_cast<const QAbstractItemView*>(focus) != nullptr || qobject_cast<const QComboBox*>(focus) != nullptr;
}

// Qt marks a window whose focus moved by Tab but never unmarks it; a press of the pointer in the
// window means the user went back to the mouse, and the focused control no longer takes Space.
class PointerPressUnmarksKeyboardFocus : public QObject {
 public:
  explicit PointerPressUnmarksKeyboardFocus(QWidget& window) : QObject(&window), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress && window_.testAttribute(Qt::WA_KeyboardFocusChange) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == &window_) {
      window_.setAttribute(Qt::WA_KeyboardFocusChange, false);
    }
    return false;
  }

 private:
  QWidget& window_;
};

void setShown(QWidget& widget, bool shown) {
  widget.setVisible(shown);
  raiseOverBoard({&widget});
}

// Centres `widget` at its preferred size across the field, its top `top` below the field's.
void placeCentred(QWidget& widget, const QRect& field, int top) {
  const QSize size = widget.sizeHint().expandedTo(widget.minimumSizeHint());
  widget.setGeometry(field.x() + (field.width() - size.width()) / 2, field.y() + top, size.width(), size.height());
}

}  // namespace

MainWindow::MainWindow(AppObjects objects, QWidget* parent) : QMainWindow(parent), objects_(objects) {
  announce = [this](const QString& text) { announceForAccessibility(this, text); };
  objects_.appDelegate.announceInMainWindow = [self = QPointer<MainWindow>(this)](const QString& words) {
    // The window's own announcer, which tests replace; once the window is gone the words are
    // still posted.
    if (self && self->announce) {
      self->announce(words);
    } else {
      announceForAccessibility(self.data(), words);
    }
  };
  setObjectName(QStringLiteral("main"));
  setWindowTitle(tr("Lumivane"));
  fitMinimumSizeToScreen();
  undoStack_ = new QUndoStack(this);

  field_ = new SignField({objects_.model, objects_.look, objects_.fontManager, objects_.transport, objects_.plane,
                          objects_.comments, objects_.balls, objects_.qr},
                         this);
  auto* editorHost =
      new SignEditorHost({*field_, objects_.editing, objects_.model, objects_.qr, objects_.fontManager}, this);
  SignFieldEditing fieldEditing;
  fieldEditing.isEditing = [&editing = objects_.editing] { return editing.isEditing(); };
  editorHost->supplyInk(fieldEditing);
  field_->setEditing(std::move(fieldEditing));
  field_->setEditClick([this](QPointF point) { objects_.editing.begin(objects_.model, point); },
                       [this] { editMessage(); });
  setCentralWidget(field_);
  connect(field_, &SignField::boardWindowAdded, this, &MainWindow::scheduleRaiseOverlays);
  // Unmapped without being hidden or minimised (another workspace, or a desktop that unmaps it
  // itself), the window shows nothing, so the board rests; the show, hide and state events
  // below cover the rest at once.
  auto* probe = new WindowVisibilityProbe([this](bool visible) { setActive(visible); }, field_);
  probe->lower();

  toolbar_ = new BoardToolbar(
      objects_.navigation, [this] { return isBoardSaved(); }, [this](bool saved) { setBoardSaved(saved); },
      [this] { editMessage(); }, this);
  addToolBar(Qt::TopToolBarArea, toolbar_);

  buildOverlays();
  backdrops_ = new GlassBackdrops(field_->boardView(), *this, this);
  for (GlassPanel* panel :
       std::initializer_list<GlassPanel*>{libraryColumn_, inspectorColumn_, contentBar_, donePanel_, pausedBadge_}) {
    backdrops_->addPanel(*panel);
  }
  applyAccessibility();
  connect(&objects_.accessibility, &AccessibilitySettings::didChange, this, &MainWindow::applyAccessibility);

  new PointerPressUnmarksKeyboardFocus(*this);
  spaceShortcut_ = new QShortcut(QKeySequence(Qt::Key_Space), this);
  spaceShortcut_->setContext(Qt::WindowShortcut);
  connect(spaceShortcut_, &QShortcut::activated, this, &MainWindow::togglePause);
  escapeShortcut_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escapeShortcut_->setContext(Qt::WindowShortcut);
  connect(escapeShortcut_, &QShortcut::activated, this, [this] { objects_.presentation.setIsOn(false); });
  // The desktop's key for closing a window; closing leaves the application in the tray, or ends
  // it where there is none.
  auto* closeShortcut = new QShortcut(QKeySequence::Close, this);
  closeShortcut->setContext(Qt::WindowShortcut);
  connect(closeShortcut, &QShortcut::activated, this, &QWidget::close);

  for (ObservableObject* object : std::initializer_list<ObservableObject*>{
           &objects_.model, &objects_.look, &objects_.transport, &objects_.plane, &objects_.qr, &objects_.editing,
           &objects_.saved, &objects_.presentation, &objects_.navigation}) {
    connect(object, &ObservableObject::didChange, this, &MainWindow::refresh);
  }

  // The field's rectangle decides the board grid and where the panels go; its own native windows
  // (the QR images, a later interaction layer) may be shown or raised over the panels.
  field_->installEventFilter(this);
  for (QObject* child : field_->children()) {
    if (child->isWidgetType()) child->installEventFilter(this);
  }
  refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildOverlays() {
  pausedBadge_ = new GlassPanel(GlassPanel::Shape::capsule, this);
  pausedBadge_->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* badgeRow = new QHBoxLayout(pausedBadge_);
  badgeRow->setContentsMargins(16, 8, 16, 8);
  badgeRow->setSpacing(6);
  auto* glyph = new QLabel(pausedBadge_);
  glyph->setPixmap(toolbarIcon(ToolbarSymbol::pause, Qt::white).pixmap(14, 14));
  badgeRow->addWidget(glyph);
  badgeRow->addWidget(new QLabel(tr("Paused"), pausedBadge_));

  donePanel_ = new GlassPanel(GlassPanel::Shape::capsule, this);
  auto* doneRow = new QHBoxLayout(donePanel_);
  doneRow->setContentsMargins(0, 0, 0, 0);
  doneButton_ = new QPushButton(tr("Done"), donePanel_);
  doneButton_->setStyleSheet(QString::fromLatin1(kDoneStyle));
  doneButton_->setCursor(Qt::PointingHandCursor);
  doneRow->addWidget(doneButton_);
  connect(doneButton_, &QPushButton::clicked, this, [this] { objects_.editing.commit(objects_.model, objects_.qr); });

  contentBar_ = new GlassPanel(GlassPanel::Shape::capsule, this);
  auto* contentRow = new QHBoxLayout(contentBar_);
  contentRow->setContentsMargins(8 + 6, 8, 8, 8);
  contentRow->setSpacing(10);
  contentTitle_ = new QLabel(contentBar_);
  contentRow->addWidget(contentTitle_);
  backToMessageButton_ = new QPushButton(tr("Back to Message"), contentBar_);
  backToMessageButton_->setStyleSheet(QString::fromLatin1(kBackToMessageStyle));
  contentRow->addWidget(backToMessageButton_);
  connect(backToMessageButton_, &QPushButton::clicked, this, &MainWindow::backToMessage);

  libraryColumn_ = new FloatingColumn(
      FloatingColumn::Edge::leading, kLibraryWidth,
      [this] {
        return new SignLibrary({
            .model = objects_.model,
            .look = objects_.look,
            .transport = objects_.transport,
            .recents = objects_.recents,
            .saved = objects_.saved,
            .fontManager = objects_.fontManager,
            .qr = objects_.qr,
            .thumbnails = objects_.thumbnails,
            .navigation = objects_.navigation,
            .accessibility = objects_.accessibility,
            .defaults = objects_.recents.defaults(),
            .undoStack = undoStack_,
            .grid = [this] { return boardGrid(); },
            .showQRSettings = [this] { showQRSettings(); },
        });
      },
      this);
  inspectorColumn_ = new FloatingColumn(
      FloatingColumn::Edge::trailing, kInspectorWidth,
      [this] { return new InspectorNavigation(objects_.navigation, [this] { return inspectorContent(); }); }, this);
}

QWidget* MainWindow::inspectorContent() {
  const PaneState& navigation = objects_.navigation;
  const auto featurePane = [this](QWidget* panel) {
    return new FeaturePane(panel, nullptr,
                           [&accessibility = objects_.accessibility] { return accessibility.increaseContrast(); });
  };
  switch (navigation.page()) {
    case Pane::appearance:
      // The Format inspector scrolls by itself: it goes into no scroll document.
      return new SignInspector({
          .model = objects_.model,
          .balls = objects_.balls,
          .look = objects_.look,
          .qr = objects_.qr,
          .fontManager = objects_.fontManager,
          .fontPanel = objects_.fontPanel,
          .accessibility = objects_.accessibility,
          .thumbnails = objects_.thumbnails,
          .defaults = objects_.recents.defaults(),
          .page = navigation.format(),
          .editMessage = [this] { editMessage(); },
      });
    case Pane::content:
      if (navigation.content() == ContentPage::qr) {
        return featurePane(new QRPanel(objects_.qr, objects_.model, [this] { return boardGrid(); }));
      }
      return featurePane(new TimePanel(objects_.model, objects_.look, objects_.qr, objects_.accessibility,
                                       objects_.thumbnails, [this] { return boardGrid(); }));
    case Pane::surfaces:
      return featurePane(new SurfacesPanel(objects_.windows, objects_.share, navigation.surfaces()));
    case Pane::remote:
      break;
  }
  return featurePane(new RemotePanel({
      .server = objects_.server,
      .feed = objects_.comments,
      .relay = objects_.relay,
      .qr = objects_.qr,
      .overlay = objects_.commentOverlay,
      .connection = objects_.audienceConnection,
      .grid = [this] { return boardGrid(); },
      .page = navigation.remote(),
  }));
}

InspectorNavigation* MainWindow::inspectorNavigation() const {
  return qobject_cast<InspectorNavigation*>(inspectorColumn_->content());
}

void MainWindow::applyAccessibility() {
  field_->setReduceMotion(objects_.accessibility.reduceMotion());
  field_->setDimFlashingLights(objects_.accessibility.dimFlashingLights());
}

QWidget* MainWindow::pausedBadge() const { return pausedBadge_; }
QWidget* MainWindow::donePanel() const { return donePanel_; }
QWidget* MainWindow::contentBar() const { return contentBar_; }

GridLayout MainWindow::boardGrid() const {
  return mainWindowBoardGrid(objects_.model, objects_.plane, QSizeF(field_->size()));
}

void MainWindow::togglePause() {
  objects_.transport.setPaused(!objects_.transport.isPaused());
  if (announce) announce(objects_.transport.isPaused() ? tr("Paused") : tr("Resumed"));
}

void MainWindow::backToMessage() {
  objects_.qr.setIsShowing(false);
  objects_.model.setOverlayKind(DynamicOverlayKind::none);
}

void MainWindow::editMessage() { objects_.editing.begin(objects_.model); }

bool MainWindow::isBoardSaved() const { return boardIsSaved(objects_.saved, objects_.model, objects_.look); }

void MainWindow::setBoardSaved(bool saved) {
  lumivane::setBoardSaved(saved, objects_.saved, objects_.editing, objects_.model, objects_.look, objects_.qr,
                          undoStack_);
}

void MainWindow::showQRSettings() {
  PaneState& navigation = objects_.navigation;
  navigation.setContent(ContentPage::qr);
  navigation.setPage(Pane::content);
  navigation.setInspectorVisible(true);
}

void MainWindow::refresh() {
  const bool presenting = objects_.presentation.isOn();
  const bool editingNow = objects_.editing.isEditing();
  const PaneState& navigation = objects_.navigation;
  const SignContent content = SignContent::current(objects_.model, objects_.qr, boardGrid());

  toolbar_->setVisible(!presenting);
  toolbar_->refresh();
  contentTitle_->setText(content.title());
  setShown(*pausedBadge_, objects_.transport.isPaused());
  setShown(*donePanel_, editingNow && !presenting);
  setShown(*contentBar_, !presenting && !editingNow && !(content == SignContent::message()));
  // The columns slide when their flags change; presentation mode takes them away and brings
  // them back at once, and the first refresh finds them where they are.
  const bool animated = wasPresenting_ == presenting && !objects_.accessibility.reduceMotion();
  wasPresenting_ = presenting;
  libraryColumn_->setPresent(navigation.libraryVisible() && !presenting, animated);
  inspectorColumn_->setPresent(navigation.inspectorVisible() && !presenting, animated);
  spaceShortcut_->setEnabled(!editingNow);
  escapeShortcut_->setEnabled(presenting);
  placeOverlays();
  scheduleRaiseOverlays();
}

void MainWindow::placeOverlays() {
  // The panels are the window's children, so that they stack with the board's own native window
  // at the window's level; they are placed over the field's rectangle.
  const QRect field = field_->geometry();
  const QSize badge = pausedBadge_->sizeHint();
  pausedBadge_->setGeometry(field.x() + (field.width() - badge.width()) / 2,
                            field.y() + field.height() - kBadgeBottom - badge.height(), badge.width(), badge.height());
  placeCentred(*donePanel_, field, field.height() - kDoneBottom - donePanel_->sizeHint().height());
  placeCentred(*contentBar_, field, kContentBarTop);
  libraryColumn_->place(field);
  inspectorColumn_->place(field);
  coverField();
}

void MainWindow::coverField() {
  // The corner QR card sits at the field's bottom left, under whichever column floats there.
  // A column's first resize may come while the window is still making the other one.
  const FloatingColumn* left = isRightToLeft() ? inspectorColumn_ : libraryColumn_;
  if (left != nullptr) field_->setLeftCover(left->coveredWidth());
}

void MainWindow::raiseOverlays() {
  raiseQueued_ = false;
  // Raising one overlay puts it over those raised before it, which reports a stacking change
  // of its own: answering those would raise them all again, and again, for ever.
  const QScopedValueRollback raising(raisingOverlays_, true);
  field_->raiseOverlays();
  raiseOverBoard({libraryColumn_, inspectorColumn_, contentBar_, donePanel_, pausedBadge_});
}

void MainWindow::scheduleRaiseOverlays() {
  if (raiseQueued_) return;
  raiseQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    if (raiseQueued_) raiseOverlays();
  });
}

void MainWindow::setActive(bool visibleAndNotMinimised) { field_->setActive(visibleAndNotMinimised); }

void MainWindow::fitMinimumSizeToScreen() {
  QSize smallest = kMinimumSize;
  if (const QScreen* shownOn = screen()) smallest = smallest.boundedTo(shownOn->availableGeometry().size());
  setMinimumSize(smallest);
}

void MainWindow::watchScreen() {
  QWindow* window = windowHandle();
  if (window == nullptr || watchedWindow_ == window) return;
  watchedWindow_ = window;
  const auto follow = [this](QScreen* screen) {
    disconnect(screenGeometryWatch_);
    if (screen) {
      screenGeometryWatch_ =
          connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::fitMinimumSizeToScreen);
    }
    fitMinimumSizeToScreen();
  };
  connect(window, &QWindow::screenChanged, this, follow);
  follow(window->screen());
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  watchScreen();
  setActive(!isMinimized());
  objects_.appDelegate.openMainWindow = [self = QPointer<MainWindow>(this)] {
    // Showing installs a new closure, which destroys this one and its captures: work on a copy.
    const QPointer<MainWindow> window = self;
    if (!window) return;
    if (window->isMinimized()) {
      window->showNormal();
    } else {
      window->show();
    }
    if (!window) return;
    window->raise();
    window->activateWindow();
  };
  scheduleRaiseOverlays();
  emit shown();
}

void MainWindow::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  setActive(false);
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Another application taking the focus does not pause the board: only hiding and minimising do.
  if (event->type() == QEvent::WindowStateChange) setActive(isVisible() && !isMinimized());
}

void MainWindow::childEvent(QChildEvent* event) {
  QMainWindow::childEvent(event);
  // The board field places its QR images beside the board, as this window's children: the
  // panels stay over them too.
  if (event->added() && event->child()->isWidgetType() && field_) event->child()->installEventFilter(this);
}

bool MainWindow::event(QEvent* event) {
  // The focused widget's shortcut override reaches its window unanswered: answered here, the key
  // goes to that widget instead of the Space shortcut.
  if (event->type() == QEvent::ShortcutOverride &&
      spaceWorksFocusedControl(*this, *static_cast<const QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A column widens for content that cannot be narrower (a language of longer words).
  if ((watched == libraryColumn_ || watched == inspectorColumn_) && event->type() == QEvent::Resize) coverField();
  if (watched == field_) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
      refresh();
    } else if (event->type() == QEvent::ChildAdded) {
      QObject* child = static_cast<QChildEvent*>(event)->child();
      if (child->isWidgetType()) child->installEventFilter(this);
    }
  } else if ((event->type() == QEvent::ZOrderChange && !raisingOverlays_) || event->type() == QEvent::Show) {
    scheduleRaiseOverlays();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumivane
