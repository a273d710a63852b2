/*
 * Turns a drag entering a row into a move in the store, provided begin has marked the dragged
 * sign.
 */
#include "ui/library/sign_reorder.h"

#include "content/saved_signs.h"

#include <algorithm>

namespace lumivane {
namespace {

std::optional<std::size_t> indexOf(const std::vector<SavedSign>& signs, const QUuid& id) {
  const auto it = std::find_if(signs.begin(), signs.end(), [&](const SavedSign& sign) { return sign.id == id; });
  if (it == signs.end()) return std::nullopt;
  return static_cast<std::size_t>(it - signs.begin());
}

}  // namespace

SignReorder::SignReorder(SavedSigns& signs, QObject* parent) : QObject(parent), signs_(signs) {}

void SignReorder::begin(const QUuid& id) { draggedID_ = id; }

void SignReorder::end() { draggedID_.reset(); }

void SignReorder::entered(const QUuid& target, const QString& text) {
  if (!draggedID_ || *draggedID_ == target) return;
  // Text that is no identifier parses to a null QUuid, which fails the comparison.
  if (QUuid::fromString(text.trimmed()) != *draggedID_) return;
  // Positions are looked up afresh each time, since earlier moves shift them. Dragging the first
  // sign onto the third gives move(0, 2).
  const auto source = indexOf(signs_.signs(), *draggedID_);
  const auto destination = indexOf(signs_.signs(), target);
  if (!source || !destination) return;
  signs_.move(*source, *destination);
}

}  // namespace lumivane
