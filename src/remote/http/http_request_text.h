#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace lumivane {

// What the LAN server reads from the raw bytes of one HTTP request while it arrives (the parsed
// request is `LANRequest`). Pure functions: none keeps state and none fails; every problem
// gives an absent or false result.

// The declared body length once the head (up to the first blank line) has arrived: the last
// "Content-Length:" line, read as a signed decimal integer (0 when it is not one, or when the
// head is not UTF-8); 0 without such a line; nothing while the head is incomplete.
std::optional<std::int64_t> requestContentLength(const QByteArray& received);

// Whether the head and the declared body have arrived. A request without Content-Length is
// complete at its blank line; a negative length counts as satisfied.
bool isRequestComplete(const QByteArray& received);

// The text without spaces and tabs at either end (HTTP's optional white space; line breaks and
// other white space stay).
QString trimmedOfSpacesAndTabs(const QString& text);

// Equality of the UTF-8 bytes of two texts, in a time that depends only on their lengths.
bool constantTimeEquals(const QString& a, const QString& b);

}  // namespace lumivane
