#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace lumivane {

// The first bytes of the regular file at `path`: all of them when it holds at most `maxBytes`,
// else exactly `maxBytes` (never more than a recording's largest size plus one). Nothing when
// there is no such file, it is not a regular file (a pipe or device would block or never end),
// or it cannot be read. Safe from any thread.
std::optional<QByteArray> readLmvnAssetFile(const QString& path, std::int64_t maxBytes);

}  // namespace lumivane
