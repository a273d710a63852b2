#pragma once

#include "surfaces/surface_dependencies.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumivane {

// Makes the content of one display-surface window: a top-level widget, not yet shown, whose
// board field fills it. The manager places, decorates and shows it. Nothing where the window
// system cannot show a board.
using SurfaceWindowFactory = std::function<std::unique_ptr<QWidget>(const SurfaceDependencies&)>;

// The board field over the shared objects, with its own playback clock and comment surface, which
// animates while its window can be seen and rests otherwise. Every dependency must be set.
std::unique_ptr<QWidget> makeSurfaceWindow(const SurfaceDependencies& dependencies);

}  // namespace lumivane
