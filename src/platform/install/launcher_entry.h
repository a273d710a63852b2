#pragma once

#include <QString>

namespace lumivane {

// Lists the AppDir `appDir` in the desktop's applications menu: its desktop entry, with Exec
// running its "AppRun" and Icon naming its icon file by full path, written as
// "$XDG_DATA_HOME/applications/<identifier>.desktop" (replacing an earlier one). False when
// the AppDir has no readable entry or the file cannot be written; `error` then says why.
bool installLauncherEntry(const QString& appDir, QString* error = nullptr);

}  // namespace lumivane
