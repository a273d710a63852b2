#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace lumivane {

// A column of `owner` without margins, its parts `spacing` apart.
QVBoxLayout* columnLayout(QWidget* owner, int spacing);

// The text styles of the remote panels: a bold headline, and wrapping secondary text at body or
// caption size.
QLabel* headlineText(const QString& text, QWidget* parent);
QLabel* bodySecondaryText(const QString& text, QWidget* parent);
QLabel* captionSecondaryText(const QString& text, QWidget* parent);

}  // namespace lumivane
