// Installed-font records files: any bytes decode to records or to none, never a crash. What
// decodes is encoded again and must decode to the same records.
#include "fuzz_support.h"
#include "text/installed_font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const auto records = decodeInstalledFontRecords(fuzz::bytesOf(data, size));
  if (!records) return 0;
  Json root = Json::object();
  for (const auto& [name, record] : *records) root[name.toStdString()] = record.toJson();
  const auto again = decodeInstalledFontRecords(QByteArray::fromStdString(root.dump()));
  if (!again || *again != *records) fuzz::finding("re-encoded records decode differently");
  return 0;
}
