/*
 * Assembles a hidden top-level widget whose margin-free layout holds one board field, with a probe
 * that switches the field on and off as the window's visibility changes.
 */
#include "surfaces/surface_window.h"

#include "board_view/board_widget.h"
#include "board_view/sign_field.h"
#include "board_view/window_visibility_probe.h"

#include <QPointer>
#include <QVBoxLayout>

namespace lumivane {

std::unique_ptr<QWidget> makeSurfaceWindow(const SurfaceDependencies& dependencies) {
  if (!BoardWidget::isSupported()) return nullptr;
  auto window = std::make_unique<QWidget>();
  auto* field =
      new SignField({*dependencies.model, *dependencies.look, *dependencies.fontManager, *dependencies.transport,
                     *dependencies.plane, *dependencies.feed, *dependencies.balls, *dependencies.qr},
                    window.get());
  // Zero-size and behind the field: it only watches the window.
  auto* probe = new WindowVisibilityProbe(
      [field = QPointer<SignField>(field)](bool visible) {
        // The field and the probe are both children of the window; the guarded pointer makes a
        // report that comes after the field is gone do nothing.
        if (field) field->setActive(visible);
      },
      window.get());
  probe->lower();
  auto* layout = new QVBoxLayout(window.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(field);
  return window;
}

}  // namespace lumivane
