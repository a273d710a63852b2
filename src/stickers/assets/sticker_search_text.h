#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumivane {

// The number of user-perceived characters (grapheme clusters) of UTF-8 text.
std::size_t characterCount(std::string_view text);

// The form in which tags and aliases are compared: composed (NFC), its runs of white space and
// newlines collapsed to single spaces with none at either end, then fully case-folded without a
// locale, so "Straße" and "STRASSE" give one key.
std::string searchKey(std::string_view text);

}  // namespace lumivane
