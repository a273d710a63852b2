#pragma once

// The X11 connection Qt opened, and the few xcb calls the desktop services share. Private to
// the desktop library: callers outside it ask the services, never X11 itself.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace lumivane {

// An xcb reply, freed with std::free as xcb requires.
template <typename Reply>
using X11Reply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
X11Reply<Reply> takeX11Reply(Reply* reply) {
  return X11Reply<Reply>(reply, &std::free);
}

// Qt's connection when the application runs on X11; null on any other platform.
xcb_connection_t* x11Connection();

// The atom of a name, XCB_ATOM_NONE on failure. With onlyIfExists, a name nobody interned yet
// stays uninterned and gives XCB_ATOM_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name, bool onlyIfExists = false);

}  // namespace lumivane
