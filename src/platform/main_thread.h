#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <utility>

namespace lumivane {

inline bool isMainThread() {
  auto* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// Queues `work` on the main thread's event loop. It runs later even when called from
// the main thread, which is how several changes in one turn coalesce into one reaction.
// `context` going away before the turn comes drops the work.
template <class Work>
void dispatchToMain(QObject* context, Work&& work) {
  QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::QueuedConnection);
}

}  // namespace lumivane
