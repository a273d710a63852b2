#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace lumivane {

// Replaces the file at `path` with `bytes`, so that a reader (or the next launch after a crash
// or a full disk) finds either the old contents whole or the new ones whole, never a mix or
// an empty file. The bytes go to a temporary file beside the target ("<name>.tmp-XXXXXX"),
// which is written, synced to disk and closed, each step checked, and only then renamed over
// the target with exactly `permissions`. On any failure the temporary is removed, the old
// file is left untouched, false is returned and `error` (when given) says which step failed
// and why. A symbolic link at `path` is followed, so a linked file stays linked. The folder
// must exist.
[[nodiscard]] bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                                       QFileDevice::Permissions permissions, QString* error = nullptr);

// Removes the temporaries that writes of `path` left behind when the process was killed
// midway; call it at start, before anything writes `path`. Returns how many were removed.
int removeStaleTemporaryFiles(const QString& path);

}  // namespace lumivane
