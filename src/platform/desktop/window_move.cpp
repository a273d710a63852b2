/*
 * Starts a window move or resize that the window manager carries out. On X11 it sends the manager
 * a _NET_WM_MOVERESIZE message built from the press, after checking that the manager lists that
 * request; elsewhere it hands over to Qt's system move and resize.
 */
#include "platform/desktop/window_move.h"

#include "platform/desktop/x11_connection.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace lumivane {
namespace {

// Whether the window manager lists the request among those it supports (_NET_SUPPORTED).
bool managerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request) {
  const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
  if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE) return false;
  const auto reply = takeX11Reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  // A property that is not set comes back with format 0, so a root window without the list ends
  // here.
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes and an atom takes four: 40 bytes are 10 atoms.
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, atoms + count, request) != atoms + count;
}

bool sendMoveResizeRequest(QWindow& window, QPoint globalPress, Qt::Edges edges) {
  xcb_connection_t* connection = x11Connection();
  if (connection == nullptr || window.winId() == 0) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const xcb_atom_t moveResize = internAtom(connection, "_NET_WM_MOVERESIZE");
  // Asked before the ungrab, so that a false answer leaves the press's grab as it was.
  if (!managerSupports(connection, screen->root, moveResize)) return false;
  // The window manager grabs the pointer itself; the press's grab must go first.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  // X11 counts device pixels, Qt logical ones: at a ratio of 2, (300, 200) becomes (600, 400).
  const QPoint device = globalPress * window.devicePixelRatio();
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(window.winId());
  message.type = moveResize;
  message.data.data32[0] = static_cast<std::uint32_t>(device.x());
  message.data.data32[1] = static_cast<std::uint32_t>(device.y());
  message.data.data32[2] = moveResizeDirection(edges);
  message.data.data32[3] = XCB_BUTTON_INDEX_1;
  message.data.data32[4] = 1;  // a request from an application
  // It goes to the root window with these two masks because that is where a window manager listens
  // for requests.
  xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // Nothing answers the message, so true means that it was sent, not that the window moves.
  return true;
}

}  // namespace

std::uint32_t moveResizeDirection(Qt::Edges edges) {
  const bool left = edges & Qt::LeftEdge;
  const bool right = edges & Qt::RightEdge;
  const bool top = edges & Qt::TopEdge;
  const bool bottom = edges & Qt::BottomEdge;
  // Corners are settled before the plain sides: top with right gives 2, right alone falls through
  // to 3.
  if (top) return left ? 0 : right ? 2 : 1;
  if (bottom) return left ? 6 : right ? 4 : 5;
  if (right) return 3;
  if (left) return 7;
  return 8;
}

bool startWindowMoveOrResize(QWindow& window, QPoint globalPress, Qt::Edges edges) {
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return sendMoveResizeRequest(window, globalPress, edges);
  return edges ? window.startSystemResize(edges) : window.startSystemMove();
}

}  // namespace lumivane
