#pragma once

#include "shell/app_objects.h"

class QWidget;

namespace lumivane {

// The panel's message field bound both ways to the draft, with the Send button beside it.
// Every edit stores the draft with the live state; only Send shows it on the board.
QWidget* makePanelMessageRow(const AppObjects& objects);

}  // namespace lumivane
