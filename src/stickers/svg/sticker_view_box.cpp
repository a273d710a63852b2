/*
 * Reads a stored view box out of a JSON object: a wrong type throws, a wrong number of entries
 * returns none.
 */
#include "stickers/svg/sticker_view_box.h"

#include "model/json/json_reading.h"

namespace lumivane {

std::optional<StickerViewBox> StickerViewBox::fromJsonMember(const Json& object) {
  const Json* stored = json_reading::member(object, "viewBox");
  if (stored != nullptr && !stored->is_array()) throw DecodingError::typeMismatch("\"viewBox\" expects an array");
  // Absent reads as an empty array, which is not four numbers either.
  if (stored == nullptr || stored->size() != 4) return std::nullopt;
  double numbers[4];
  // The count is settled before the entries are looked at, so [0,0,"a"] returns none while
  // [0,0,"a",1] throws.
  for (std::size_t i = 0; i < 4; ++i) {
    const Json& number = (*stored)[i];
    if (!number.is_number()) throw DecodingError::typeMismatch("\"viewBox\" expects numbers");
    numbers[i] = number.get<double>();
  }
  return StickerViewBox{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace lumivane
