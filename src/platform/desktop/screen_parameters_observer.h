#pragma once

#include <QObject>

#include <functional>

class QScreen;

namespace lumivane {

// Calls `onChange` on the main thread, straight from Qt's signal, whenever the screens change:
// one is added or removed, the primary one changes, or a screen's geometry, available geometry
// or logical DPI changes. Destroying the observer stops the calls.
class ScreenParametersObserver : public QObject {
  Q_OBJECT
 public:
  explicit ScreenParametersObserver(std::function<void()> onChange, QObject* parent = nullptr);

 private:
  void observe(QScreen* screen);

  std::function<void()> onChange_;
};

}  // namespace lumivane
