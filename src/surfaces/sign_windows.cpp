#include "surfaces/sign_windows.h"

#include "model/sign/label_text.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "platform/desktop/window_system_effects.h"
#include "platform/localization.h"
#include "surfaces/board_display_presentation.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace lumivane {
namespace {

constexpr LabelText kNotConnected =
    QT_TRANSLATE_NOOP3("SignWindows", "Not Connected", "designated display is unplugged");

QString notConnected() { return kNotConnected.translated("SignWindows"); }

// Tells, in a later turn of the event loop, that a surface window was asked to close: by its close
// button, by the window manager (a close request from outside), or by anything else but the
// manager. The manager's own closes free the window at once, and the report goes with it.
class SurfaceWindowCloseWatch : public QObject {
 public:
  SurfaceWindowCloseWatch(QWidget& window, std::function<void()> onClose)
      : QObject(&window), onClose_(std::move(onClose)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      QTimer::singleShot(0, this, [this] { onClose_(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClose_;
};

// Closes and frees the windows of `windows` whose display is not both connected and designated.
void closeUnwanted(std::map<std::uint32_t, std::unique_ptr<QWidget>>& windows, const std::set<std::uint32_t>& connected,
                   const std::set<std::uint32_t>& designated) {
  for (auto it = windows.begin(); it != windows.end();) {
    if (connected.contains(it->first) && designated.contains(it->first)) {
      ++it;
      continue;
    }
    it->second->close();
    it = windows.erase(it);
  }
}

}  // namespace

SignWindows::SignWindows(Defaults& defaults, Environment environment, QObject* parent)
    : ObservableObject(parent), defaults_(defaults), environment_(std::move(environment)) {
  if (!environment_.effects) environment_.effects = &WindowSystemEffects::shared();
  presentation_ =
      std::make_unique<BoardDisplayPresentation>(*environment_.effects, [self = QPointer<SignWindows>(this)] {
        QTimer::singleShot(0, [self] {
          if (self) self->endBoardDisplays();
        });
      });
  // The wallpaper list first, so that the Board Display list's name wins for a number in both.
  wallpaperIDs_ = loadDisplays(kWallpaperDisplaysKey);
  dedicatedIDs_ = loadDisplays(kSignDisplaysKey);
  for (std::uint32_t display : dedicatedIDs_) wallpaperIDs_.erase(display);
}

SignWindows::~SignWindows() = default;

void SignWindows::setRole(DisplayRole role, std::uint32_t display) {
  const bool hadBoardDisplays = !dedicatedIDs_.empty();
  emit willChange();
  wallpaperIDs_.erase(display);
  dedicatedIDs_.erase(display);
  if (role == DisplayRole::sign) dedicatedIDs_.insert(display);
  if (role == DisplayRole::wallpaper) wallpaperIDs_.insert(display);
  emit didChange();
  save();
  reconcile();
  if (hadBoardDisplays && dedicatedIDs_.empty()) signOff();
}

void SignWindows::toggleWallpaper(std::uint32_t display) {
  setRole(role(display) == DisplayRole::wallpaper ? DisplayRole::off : DisplayRole::wallpaper, display);
}

void SignWindows::toggleBoardDisplay(std::uint32_t display) {
  setRole(role(display) == DisplayRole::sign ? DisplayRole::off : DisplayRole::sign, display);
}

void SignWindows::reconcile() {
  std::vector<ConnectedDisplay> displays = environment_.connectedDisplays();
  // Two screens reporting one number would share a window; the first in screen order keeps it.
  std::set<std::uint32_t> connected;
  std::erase_if(displays, [&connected](const ConnectedDisplay& d) { return !connected.insert(d.number).second; });
  for (const ConnectedDisplay& display : displays) rememberedNames_[display.number] = display.name;

  closeUnwanted(wallpapers_, connected, wallpaperIDs_);
  closeUnwanted(dedicateds_, connected, dedicatedIDs_);
  openWindows(displays);
  presentation_->update(!dedicateds_.empty());
  rebuildScreenRows(displays);
}

void SignWindows::openWindows(const std::vector<ConnectedDisplay>& displays) {
  // A window needs the shared objects. A role chosen before the launch task hands them in keeps
  // its designation, and its window opens at the first pass after they arrive.
  if (!dependencies_) return;
  for (const ConnectedDisplay& display : displays) {
    if (wallpaperIDs_.contains(display.number) && !wallpapers_.contains(display.number)) {
      if (auto window = makeWindow(display, DisplayRole::wallpaper)) {
        environment_.effects->makeDesktopWindow(*window);
        window->show();
        wallpapers_[display.number] = std::move(window);
      }
    }
    if (dedicatedIDs_.contains(display.number) && !dedicateds_.contains(display.number)) {
      if (auto window = makeWindow(display, DisplayRole::sign)) {
        window->showFullScreen();
        dedicateds_[display.number] = std::move(window);
      }
    }
  }
}

std::unique_ptr<QWidget> SignWindows::makeWindow(const ConnectedDisplay& display, DisplayRole role) {
  std::unique_ptr<QWidget> window = environment_.makeWindow(*dependencies_);
  if (!window) return nullptr;
  window->setWindowFlag(Qt::FramelessWindowHint);
  if (display.screen) window->setScreen(display.screen);
  window->setGeometry(display.geometry);
  new SurfaceWindowCloseWatch(*window, [self = QPointer<SignWindows>(this), role, number = display.number,
                                        closed = QPointer<QWidget>(window.get())] {
    if (self && closed) self->surfaceWindowClosed(role, number, *closed);
  });
  return window;
}

void SignWindows::surfaceWindowClosed(DisplayRole role, std::uint32_t display, const QWidget& window) {
  const auto& windows = role == DisplayRole::sign ? dedicateds_ : wallpapers_;
  const auto open = windows.find(display);
  // A close the window refused leaves it shown, and one the manager made has freed it already.
  if (open == windows.end() || open->second.get() != &window || window.isVisible()) return;
  // Closed from outside, the window took the display's role with it, as if the user had turned
  // it off: the layout pass frees the window and, with the last Board Display, undoes the
  // presentation and stops the sign as Escape does. Choosing the role again opens a new window.
  setRole(DisplayRole::off, display);
}

void SignWindows::rebuildScreenRows(const std::vector<ConnectedDisplay>& displays) {
  std::map<QString, int> nameCounts;
  for (const ConnectedDisplay& display : displays) ++nameCounts[display.name];

  std::vector<ScreenRow> rows;
  std::set<std::uint32_t> connected;
  for (const ConnectedDisplay& display : displays) {
    connected.insert(display.number);
    QString name = display.name;
    if (nameCounts[display.name] > 1) {
      name += QStringLiteral(" (%1\u00D7%2)").arg(display.geometry.width()).arg(display.geometry.height());
    }
    rows.push_back({display.number, name, true});
  }
  std::set<std::uint32_t> absent;
  for (const auto* designated : {&wallpaperIDs_, &dedicatedIDs_}) {
    std::ranges::copy_if(*designated, std::inserter(absent, absent.end()),
                         [&connected](std::uint32_t d) { return !connected.contains(d); });
  }
  for (std::uint32_t display : absent) {
    const auto remembered = rememberedNames_.find(display);
    const QString name = remembered == rememberedNames_.end()
                             ? notConnected()
                             : remembered->second + QStringLiteral(" \u2014 ") + notConnected();
    rows.push_back({display, name, false});
  }

  if (rows == screenRows_) return;
  emit willChange();
  screenRows_ = std::move(rows);
  emit didChange();
}

void SignWindows::scheduleReconcile() {
  QTimer::singleShot(0, [self = QPointer<SignWindows>(this)] {
    if (self) self->reconcile();
  });
}

void SignWindows::save() {
  storeDisplays(wallpaperIDs_, kWallpaperDisplaysKey);
  storeDisplays(dedicatedIDs_, kSignDisplaysKey);
}

std::vector<DesignatedDisplay> SignWindows::designatedDisplays(const std::set<std::uint32_t>& displays) const {
  std::vector<DesignatedDisplay> records;
  for (std::uint32_t display : displays) {
    const auto remembered = rememberedNames_.find(display);
    records.push_back({display, remembered == rememberedNames_.end() ? QString() : remembered->second});
  }
  return records;
}

void SignWindows::restoreDesktopControls() { presentation_->restore(); }

std::set<std::uint32_t> SignWindows::loadDisplays(const char* key) {
  const auto bytes = defaults_.bytes(QString::fromLatin1(key));
  if (!bytes) return {};
  const auto records = decodeDesignatedDisplays(*bytes);
  if (!records) return {};
  std::set<std::uint32_t> displays;
  for (const DesignatedDisplay& record : *records) {
    rememberedNames_[record.id] = record.name;
    displays.insert(record.id);
  }
  return displays;
}

void SignWindows::storeDisplays(const std::set<std::uint32_t>& displays, const char* key) {
  // The set is ordered, so the records come sorted by number. A list that cannot be encoded
  // leaves the stored one in place.
  if (const auto bytes = encodeDesignatedDisplays(designatedDisplays(displays))) {
    defaults_.set(QString::fromLatin1(key), *bytes);
  }
}

void SignWindows::endBoardDisplays() {
  // Also drops Board Display designations of displays that are not connected; wallpapers stay.
  emit willChange();
  dedicatedIDs_.clear();
  emit didChange();
  save();
  reconcile();
  signOff();
}

void SignWindows::signOff() {
  if (dependencies_ && dependencies_->model) dependencies_->model->signOff();
}

}  // namespace lumivane
