#pragma once

#include "platform/json.h"

#include <QUuid>

namespace lumivane {

// A stored identifier: the 36-character hyphenated form, hexadecimal digits in either case.
// Braces and the other spellings QUuid would also accept are no stored identifier: a
// DecodingError, as is a value that is not a string.
QUuid decodeStoredIdentifier(const Json& json);

}  // namespace lumivane
