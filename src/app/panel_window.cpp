#include "app/panel_window.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace lumivane {

QWidget* makePanelWindow(QWidget* panel) {
  auto* window = new QWidget(nullptr, Qt::Tool);
  window->setWindowTitle(QCoreApplication::translate("AppScenes", "Lumivane"));
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(panel);
  // Activated, the window gives the keys to the panel's choice instead of its first button.
  panel->setFocus();
  return window;
}

}  // namespace lumivane
