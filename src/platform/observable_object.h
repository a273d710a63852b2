#pragma once

#include <QObject>

namespace lumivane {

// Base of the observable models: `willChange` is emitted before a published property
// changes and `didChange` right after it, so a view can rebuild what it shows from the new
// values; models add specific signals where one property is watched on its own.
// Main thread only.
class ObservableObject : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

 signals:
  void willChange();
  void didChange();
};

}  // namespace lumivane
