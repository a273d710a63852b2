// The relay service's answers and pushes, which come from the internet: whatever the bytes, the
// readers never crash, a decoded inbox holds the comments the answer held, and a room survives
// being saved and read back.
#include "fuzz_support.h"
#include "relay/relay_wire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumivane;
  const QByteArray bytes = fuzz::bytesOf(data, size);
  const HttpResult answer{false, 200, bytes, {}};
  const auto created = readCreatedRoom(answer);
  if (const auto* room = std::get_if<AudienceLiveRoom>(&created)) {
    if (AudienceLiveRoom::fromJson(room->toJson()) != *room) fuzz::finding("a saved room reads back differently");
  }
  const auto inbox = readInbox(answer);
  if (const auto* read = std::get_if<AudienceLiveInbox>(&inbox)) {
    const auto json = fuzz::jsonOf(data, size);
    if (!json || !json->contains("comments") || (*json)["comments"].size() != read->comments.size()) {
      fuzz::finding("an inbox with comments that were not in the answer");
    }
  }
  // Pushes arrive as text; bytes that are not UTF-8 were already replaced by then.
  static_cast<void>(readPush(QString::fromUtf8(bytes)));
  return 0;
}
