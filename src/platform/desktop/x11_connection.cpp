/*
 * Lends out the xcb connection Qt itself uses, or null on another platform, and looks up atoms by
 * name. Qt owns the connection, so callers must not close it.
 */
#include "platform/desktop/x11_connection.h"

#include <QGuiApplication>
#include <QString>

#include <cstdint>

namespace lumivane {

xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists) {
  // Waits for the server's answer, one round trip per call.
  const auto reply = takeX11Reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, onlyIfExists ? 1 : 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace lumivane
