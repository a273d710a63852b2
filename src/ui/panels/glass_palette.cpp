/*
 * Supplies the dark glass's tint, the two opaque colours it gives over black and over white, and a
 * palette for controls on it. Both opaque colours are computed from glassTint and follow it when
 * it changes; glassPalette holds its own fixed colours and does not.
 */
#include "ui/panels/glass_palette.h"

namespace lumivane {
namespace {

// Blends each channel by the alpha of `top`. The alpha of `under` is ignored and the result is
// opaque, so `under` must be opaque too.
QColor over(const QColor& top, const QColor& under) {
  const double a = top.alphaF();
  return QColor::fromRgbF(static_cast<float>(top.redF() * a + under.redF() * (1 - a)),
                          static_cast<float>(top.greenF() * a + under.greenF() * (1 - a)),
                          static_cast<float>(top.blueF() * a + under.blueF() * (1 - a)));
}

}  // namespace

// The last value is the alpha: 0xd8 is 216 of 255, about 85 % opaque.
QColor glassTint() { return {0x2b, 0x2b, 0x2e, 0xd8}; }

QColor glassOverUnlitBoard() { return over(glassTint(), Qt::black); }

// For red, the tint's 43 contributes 43 * 216 / 255, about 36, and white adds the remaining 39,
// giving 75; over black it stays at 36.
QColor glassOverLitBoard() { return over(glassTint(), Qt::white); }

QPalette glassPalette() {
  QPalette palette;
  const QColor text(Qt::white);
  const QColor dimText(255, 255, 255, 0x66);
  const QColor fill(0x3a, 0x3a, 0x3f);
  // A role left unset in a group would be resolved from an inherited palette, so each role below
  // is set for all three groups.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    // Disabled differs only in the three text roles that use dimText, white at 40 % alpha (0x66 is
    // 102 of 255).
    const bool disabled = group == QPalette::Disabled;
    palette.setColor(group, QPalette::Window, Qt::transparent);
    palette.setColor(group, QPalette::WindowText, disabled ? dimText : text);
    palette.setColor(group, QPalette::Text, disabled ? dimText : text);
    palette.setColor(group, QPalette::ButtonText, disabled ? dimText : text);
    palette.setColor(group, QPalette::BrightText, text);
    palette.setColor(group, QPalette::PlaceholderText, QColor(255, 255, 255, 0xb0));
    palette.setColor(group, QPalette::Base, QColor(0x1c, 0x1c, 0x1e));
    palette.setColor(group, QPalette::AlternateBase, QColor(0x26, 0x26, 0x29));
    palette.setColor(group, QPalette::Button, fill);
    // Light, Midlight and Dark are derived from the fill and follow it: its brightest channel, 63,
    // becomes about 101, 82 and 42. Mid is set separately.
    palette.setColor(group, QPalette::Light, fill.lighter(160));
    palette.setColor(group, QPalette::Midlight, fill.lighter(130));
    palette.setColor(group, QPalette::Mid, QColor(0x5a, 0x5a, 0x5f));
    palette.setColor(group, QPalette::Dark, fill.darker(150));
    palette.setColor(group, QPalette::Shadow, Qt::black);
    // A dark accent: white text on it stays readable.
    palette.setColor(group, QPalette::Highlight, QColor(0x1f, 0x62, 0xa8));
    palette.setColor(group, QPalette::HighlightedText, text);
    palette.setColor(group, QPalette::Link, QColor(0x8c, 0xc4, 0xff));
    palette.setColor(group, QPalette::LinkVisited, QColor(0xc8, 0xa8, 0xff));
    palette.setColor(group, QPalette::ToolTipBase, QColor(0x1c, 0x1c, 0x1e));
    palette.setColor(group, QPalette::ToolTipText, text);
  }
  return palette;
}

}  // namespace lumivane
