#pragma once

// Whether the text of widgets can be read against what lies beneath it: the contrast ratio of
// the Web Content Accessibility Guidelines between each widget's text colour and its background,
// found by laying the fills of the widget and its ancestors over one another the way they paint.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumivane::testing {

// The minimum for normal text (level AA).
inline constexpr double kMinimumTextContrast = 4.5;

// A widget may name the colour it paints beneath its children by hand (a glass panel's tint)
// in this property; the walk takes it as that widget's fill.
inline constexpr const char* kPaintedBackgroundProperty = "paintedBackground";

inline double relativeLuminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  const QColor rgb = colour.toRgb();
  return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` painted on the opaque `under`.
inline QColor composited(const QColor& over, const QColor& under) {
  const double a = over.alphaF();
  return QColor::fromRgbF(static_cast<float>(over.redF() * a + under.redF() * (1 - a)),
                          static_cast<float>(over.greenF() * a + under.greenF() * (1 - a)),
                          static_cast<float>(over.blueF() * a + under.blueF() * (1 - a)));
}

// What a widget paints under its children and its own text, if anything.
inline std::optional<QColor> fillOf(const QWidget& widget) {
  const QVariant painted = widget.property(kPaintedBackgroundProperty);
  if (painted.isValid()) return painted.value<QColor>();
  const QPalette& palette = widget.palette();
  if (widget.isWindow() || widget.autoFillBackground()) return palette.color(widget.backgroundRole());
  if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) return std::nullopt;
  if (const auto* tool = qobject_cast<const QToolButton*>(&widget); tool && tool->autoRaise() && !tool->isChecked())
    return std::nullopt;
  if (const auto* push = qobject_cast<const QPushButton*>(&widget); push && push->isFlat()) return std::nullopt;
  if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget))
    return palette.color(QPalette::Button);
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget); edit && edit->hasFrame())
    return palette.color(QPalette::Base);
  return std::nullopt;
}

// The colour beneath `widget`'s text: the fills from its window down to it, over black.
inline QColor backgroundOf(const QWidget& widget) {
  std::vector<const QWidget*> chain;
  for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) chain.push_back(w);
  QColor colour(Qt::black);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (const auto fill = fillOf(**it)) colour = composited(*fill, colour);
  }
  return colour;
}

// The text a widget shows, when it shows any.
inline QString textOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
  // A tool button showing only its icon keeps its text for its tooltip and its name.
  if (const auto* tool = qobject_cast<const QToolButton*>(&widget);
      tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
    return {};
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  // A field's placeholder is a hint in the desktop's own faint colour, not text it shows.
  if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) return combo->currentText();
  return {};
}

struct ContrastFinding {
  QString widget;  // class and object name, and the text
  double ratio = 0;
};

inline std::string describe(const std::vector<ContrastFinding>& findings) {
  std::string text;
  for (const ContrastFinding& finding : findings) {
    text += finding.widget.toStdString() + " " + std::to_string(finding.ratio) + "\n";
  }
  return text;
}

// Every visible, enabled widget in `root` (itself included) whose text is harder to read than
// `minimum` allows. Disabled controls are exempt, as the guidelines exempt them.
inline std::vector<ContrastFinding> lowContrastText(QWidget& root, double minimum = kMinimumTextContrast) {
  std::vector<ContrastFinding> findings;
  QList<QWidget*> widgets = root.findChildren<QWidget*>();
  widgets.prepend(&root);
  for (QWidget* widget : widgets) {
    widget->ensurePolished();
    if (!widget->isVisibleTo(&root) || !widget->isEnabled()) continue;
    const QString text = textOf(*widget);
    if (text.trimmed().isEmpty()) continue;
    const QPalette& palette = widget->palette();
    const QPalette::ColorRole role = widget->foregroundRole();
    const QColor background = backgroundOf(*widget);
    const QColor foreground = composited(palette.color(role), background);
    const double ratio = contrastRatio(foreground, background);
    if (ratio < minimum) {
      findings.push_back({QStringLiteral("%1#%2 \"%3\" %4 on %5")
                              .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(),
                                   text.left(40), foreground.name(), background.name()),
                          ratio});
    }
  }
  return findings;
}

// A light desktop theme (Qt's own) and a dark one, as a desktop's colour scheme hands them to
// the application.
struct DesktopTheme {
  const char* name;
  QPalette palette;
};

inline std::vector<DesktopTheme> desktopThemes() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2a, 0x2e, 0x32));
  dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
  dark.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
  dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::Button, QColor(0x31, 0x36, 0x3b));
  dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
  dark.setColor(QPalette::ToolTipText, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::Highlight, QColor(0x1d, 0x59, 0x9b));
  dark.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
  dark.setColor(QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return {{"light desktop", fusion->standardPalette()}, {"dark desktop", dark}};
}

}  // namespace lumivane::testing
