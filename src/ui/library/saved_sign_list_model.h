#pragma once

#include <QAbstractListModel>
#include <QUuid>

#include <optional>

namespace lumivane {

class SavedSigns;
struct SavedSign;

// The saved signs as a list model, one row per sign in list order, read from the store on demand:
// nothing is made per sign, so a list of any length costs the same to show. Every change of the
// store resets the model at once (the rows are only positions in the store's list), so a view
// never reads a row the store no longer has.
//
// Each row gives its display title (also its accessible name), its summary, whether it is the
// sign on the board, and its accessible description: the summary and "Applied" when current.
// Main thread only.
class SavedSignListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  enum Role {
    IdRole = Qt::UserRole + 1,  // QUuid
    SummaryRole,                // QString
    CurrentRole,                // bool
  };

  explicit SavedSignListModel(SavedSigns& signs, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The sign of a row; none outside the list.
  const SavedSign* signAt(int row) const;
  // The row of the sign with this identifier; none when it is not in the list.
  std::optional<int> rowOf(const QUuid& id) const;

  // Marks the sign the board shows (none: no row is current).
  void setCurrent(const std::optional<QUuid>& id);
  const std::optional<QUuid>& current() const { return current_; }

 private:
  void changeRowOf(const std::optional<QUuid>& id);

  SavedSigns& signs_;
  std::optional<QUuid> current_;
};

}  // namespace lumivane
