#pragma once

#include <QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace lumivane {

// What the pages of the surfaces panel share: their spacing, secondary texts and dividers.
inline constexpr int kSurfacesPanelSpacing = 16;

// A page's column: its parts kSurfacesPanelSpacing apart, without margins.
QVBoxLayout* surfacesPageLayout(QWidget* page);
// Wrapping text in the secondary colour.
QLabel* secondaryText(const QString& text, QWidget* parent);
// A thin horizontal line.
QFrame* divider(QWidget* parent);

}  // namespace lumivane
