/*
 * Turns a JSON string into a QUuid, checking its length and characters by hand before Qt parses
 * it.
 */
#include "model/json/json_identifier.h"

#include "model/json/decoding_error.h"

#include <QString>

#include <cctype>
#include <string>

namespace lumivane {

QUuid decodeStoredIdentifier(const Json& json) {
  if (!json.is_string()) throw DecodingError::typeMismatch("\"id\" expects a string");
  const auto& text = json.get_ref<const std::string&>();
  bool wellFormed = text.size() == 36;
  for (std::size_t i = 0; wellFormed && i < text.size(); ++i) {
    // Hyphens split the digits 8-4-4-4-12, 36 characters in all; the cast keeps isxdigit defined
    // for bytes above 127.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    wellFormed = dash ? text[i] == '-' : std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
  }
  if (!wellFormed) throw DecodingError::dataCorrupted("Invalid UUID string " + text);
  return QUuid::fromString(QString::fromStdString(text));
}

}  // namespace lumivane
