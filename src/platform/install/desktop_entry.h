#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>
#include <optional>

namespace lumivane {

// The keys and values of a desktop entry's "[Desktop Entry]" group, as written (localised keys
// such as "Name[de]" stay keys of their own); comments and other groups are skipped. None when
// the text has no such group.
std::optional<std::map<QString, QString>> parseDesktopEntry(QByteArrayView text);

// The same, read from a file; none when it cannot be read either.
std::optional<std::map<QString, QString>> readDesktopEntry(const QString& path);

// The Exec value that runs `program` without arguments: always quoted, with the characters the
// desktop entry rules reserve escaped, so a path with spaces, quotes or "%" runs as it is.
QString desktopEntryExecValue(const QString& program);

// `entry` with the values of Exec, TryExec and Icon in its "[Desktop Entry]" group replaced (each
// added at the group's end when missing); every other line stays as it is.
QString desktopEntryWithPaths(const QString& entry, const QString& exec, const QString& tryExec, const QString& icon);

}  // namespace lumivane
