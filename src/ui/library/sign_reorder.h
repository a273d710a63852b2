#pragma once

#include <QObject>
#include <QUuid>

#include <optional>

namespace lumivane {

class SavedSigns;

// The drag reordering of the saved signs: the sign being dragged, and its move onto each row a
// drag enters. Every move is stored at once, so the order survives however the drag ends.
//
// Only a drag that started on a row of this list reorders: the sign must have been marked by
// `begin` and the dragged text must name it, so text dragged in from elsewhere moves nothing.
// The mark goes when the drag ends, wherever it was dropped. Main thread only.
class SignReorder : public QObject {
  Q_OBJECT
 public:
  explicit SignReorder(SavedSigns& signs, QObject* parent = nullptr);

  // A drag of the sign `id` starts on its row.
  void begin(const QUuid& id);
  // The drag has ended: dropped on a row, elsewhere, or cancelled.
  void end();
  const std::optional<QUuid>& draggedID() const { return draggedID_; }

  // A drag carrying `text` entered the row of the sign `target`: the dragged sign moves to that
  // row's place. Nothing moves for the dragged sign's own row, for text that is not the dragged
  // sign's identifier, or when either sign has gone from the list.
  void entered(const QUuid& target, const QString& text);

 private:
  SavedSigns& signs_;
  std::optional<QUuid> draggedID_;
};

}  // namespace lumivane
