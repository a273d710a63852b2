/*
 * Presents the store's signs to views without copying them: a row is a position in the store's
 * vector, looked up at each call. The store's notices before and after a change open and close a
 * model reset, so views drop their indexes before positions move. The sign on the board is
 * remembered by identifier, so the mark follows it through a reorder, and no row is current once
 * it has gone.
 */
#include "ui/library/saved_sign_list_model.h"

#include "content/saved_signs.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumivane {

SavedSignListModel::SavedSignListModel(SavedSigns& signs, QObject* parent) : QAbstractListModel(parent), signs_(signs) {
  connect(&signs_, &ObservableObject::willChange, this, [this] { beginResetModel(); });
  connect(&signs_, &ObservableObject::didChange, this, [this] { endResetModel(); });
}

int SavedSignListModel::rowCount(const QModelIndex& parent) const {
  // Rows have no children, so a valid parent counts none.
  return parent.isValid() ? 0 : static_cast<int>(signs_.signs().size());
}

// The pointer leads into the store's vector and holds only until the store next changes.
const SavedSign* SavedSignListModel::signAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= signs_.signs().size()) return nullptr;
  return &signs_.signs()[static_cast<std::size_t>(row)];
}

std::optional<int> SavedSignListModel::rowOf(const QUuid& id) const {
  const std::vector<SavedSign>& signs = signs_.signs();
  const auto it = std::find_if(signs.begin(), signs.end(), [&](const SavedSign& sign) { return sign.id == id; });
  if (it == signs.end()) return std::nullopt;
  return static_cast<int>(it - signs.begin());
}

QVariant SavedSignListModel::data(const QModelIndex& index, int role) const {
  const SavedSign* sign = index.isValid() ? signAt(index.row()) : nullptr;
  if (!sign) return {};
  const bool current = current_ && *current_ == sign->id;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
      return sign->displayTitle();
    case Qt::AccessibleDescriptionRole: {
      QStringList parts;
      if (QString summary = sign->summary(); !summary.isEmpty()) parts << summary;
      if (current) parts << QCoreApplication::translate("lumivane::SavedSignRow", "Applied");
      return parts.join(QStringLiteral(", "));
    }
    case IdRole:
      return QVariant::fromValue(sign->id);
    case SummaryRole:
      return sign->summary();
    case CurrentRole:
      return current;
    default:
      return {};
  }
}

Qt::ItemFlags SavedSignListModel::flags(const QModelIndex& index) const {
  // An invalid index stands for the space outside the rows.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

void SavedSignListModel::setCurrent(const std::optional<QUuid>& id) {
  if (id == current_) return;
  const std::optional<QUuid> previous = current_;
  // Set before either notice, because a view may read the data during the signal: the old row must
  // already answer false and the new one true.
  current_ = id;
  changeRowOf(previous);
  changeRowOf(current_);
}

void SavedSignListModel::changeRowOf(const std::optional<QUuid>& id) {
  if (!id) return;
  if (const std::optional<int> row = rowOf(*id)) {
    const QModelIndex changed = index(*row);
    // Only these two roles depend on the current sign.
    emit dataChanged(changed, changed, {CurrentRole, Qt::AccessibleDescriptionRole});
  }
}

}  // namespace lumivane
