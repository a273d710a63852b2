#pragma once

#include "platform/json.h"

#include <QByteArrayView>

#include <optional>

namespace lumivane {

// The JSON value of a recording's header text, or nothing when it is not JSON or nests deeper
// than any JSON the application reads (kMaxJsonNestingDepth). Unlike the
// plain parser, a number too large for a double (1e400) reads as an infinity of its sign
// instead of failing the whole text, so that the header's checks can refuse it under the
// code of the key that holds it.
std::optional<Json> parseLmvnHeaderText(QByteArrayView text);

}  // namespace lumivane
