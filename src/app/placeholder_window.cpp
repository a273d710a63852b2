/*
 * Shows one fixed text, centred on black and coloured with the warm white of the colour modes.
 */
#include "app/placeholder_window.h"

#include "model/danmaku_color_mode.h"

#include <QLabel>

namespace lumivane {

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Lumivane"));
  setMinimumSize(880, 500);
  auto* label = new QLabel(QStringLiteral("Click Me!"), this);
  label->setAlignment(Qt::AlignCenter);
  const Float3 rgb = DanmakuColorMode::named(DanmakuColorMode::Kind::warmWhite).rgb();
  // Scales each channel by 255 for the style sheet's rgb(); the cast drops the fraction, so 0.5
  // gives 127.
  label->setStyleSheet(QStringLiteral("background: black; color: rgb(%1, %2, %3); font-size: 96px; font-weight: 900;")
                           .arg(static_cast<int>(rgb[0] * 255))
                           .arg(static_cast<int>(rgb[1] * 255))
                           .arg(static_cast<int>(rgb[2] * 255)));
  setCentralWidget(label);
}

}  // namespace lumivane
