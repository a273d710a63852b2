#pragma once

#include <QObject>

namespace lumivane {

// Base of the observable models: views subscribe to `willChange` (emitted before a
// published property changes) and to the specific signals a model declares.
// Main thread only.
class ObservableObject : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void willChange();
};

}  // namespace lumivane
