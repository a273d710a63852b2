#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lumivane::testing {

// The native child windows of `parent` as the X server stacks them, bottom first: what shows,
// whatever Qt's own lists say. Empty when the application does not run on X11.
inline std::vector<WId> nativeChildrenBottomToTop(WId parent) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return {};
  xcb_connection_t* connection = x11->connection();
  const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, static_cast<xcb_window_t>(parent)), nullptr),
      &std::free);
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return std::vector<WId>(children, children + xcb_query_tree_children_length(tree.get()));
}

// Whether `upper`'s native window stacks above `lower`'s among the native children of `parent`.
inline bool stacksAbove(WId parent, WId upper, WId lower) {
  const std::vector<WId> order = nativeChildrenBottomToTop(parent);
  const auto upperAt = std::find(order.begin(), order.end(), upper);
  const auto lowerAt = std::find(order.begin(), order.end(), lower);
  return upperAt != order.end() && lowerAt != order.end() && upperAt > lowerAt;
}

}  // namespace lumivane::testing
