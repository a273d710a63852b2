/*
 * Funnels Qt's screen signals into one callback that carries no detail of what changed. The
 * constructor connects the application-wide signals first and then each screen already present; a
 * screen added later goes through observe() before its arrival is reported.
 */
#include "platform/desktop/screen_parameters_observer.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumivane {

ScreenParametersObserver::ScreenParametersObserver(std::function<void()> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange)) {
  // Every connection has this object as its context, so destroying it disconnects them all.
  auto* application = qGuiApp;
  connect(application, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    observe(screen);
    onChange_();
  });
  connect(application, &QGuiApplication::screenRemoved, this, [this] { onChange_(); });
  connect(application, &QGuiApplication::primaryScreenChanged, this, [this] { onChange_(); });
  // screenAdded tells only of later arrivals.
  for (QScreen* screen : QGuiApplication::screens()) observe(screen);
}

void ScreenParametersObserver::observe(QScreen* screen) {
  // A new resolution can change several of these, so onChange_ may run more than once for it.
  const auto changed = [this] { onChange_(); };
  connect(screen, &QScreen::geometryChanged, this, changed);
  connect(screen, &QScreen::availableGeometryChanged, this, changed);
  connect(screen, &QScreen::logicalDotsPerInchChanged, this, changed);
}

}  // namespace lumivane
