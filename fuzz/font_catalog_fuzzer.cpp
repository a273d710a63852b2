// The font catalogue on any bytes: the catalogue decodes or is empty, the manifest decodes or
// throws DecodingError, and a catalogue that is not empty keeps every rule.
#include "fuzz_support.h"
#include "model/catalogs/font_catalog.h"
#include "model/json/decoding_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const FontCatalog catalog = FontCatalog::decode(bytes);
  if (!catalog.isEmpty() && !FontCatalog::validateFonts(catalog.fonts)) {
    fuzz::finding("a loaded catalogue breaks its rules");
  }
  try {
    (void)FontCatalog::decodeManifest(bytes);
  } catch (const DecodingError&) {
  }
  return 0;
}
