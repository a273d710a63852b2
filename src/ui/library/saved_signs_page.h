#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumivane {

class DanmakuFontDownloadManager;
class SavedSignRow;
class SavedSigns;
class SignReorder;
class SignThumbnailRenderer;
struct SavedSign;

// The library's Saved page: its header and caption, the notice while the board shows a QR code,
// the hint for an empty list, and one row per saved sign in list order.
//
// Rows are kept by sign: after a change of the list, rows of signs that stay are moved, not
// built again, so a row that runs a drag survives the moves that drag makes. Main thread only.
class SavedSignsPage : public QWidget {
  Q_OBJECT
 public:
  struct Inputs {
    SavedSigns& saved;
    DanmakuFontDownloadManager& fonts;
    SignThumbnailRenderer& renderer;
    SignReorder& reorder;
    bool reduceMotion = false;
    bool dimFlashingLights = false;
    std::function<void(const SavedSign&)> apply;
    std::function<void(const SavedSign&)> remove;
    std::function<void()> showQRSettings;
  };

  explicit SavedSignsPage(Inputs inputs, QWidget* parent = nullptr);

  // Brings the rows in line with the list: new signs get rows, gone ones lose theirs.
  void syncRows();
  // Every preview built again (the fonts changed).
  void refreshPreviews();
  // Marks the row of `current` and shows the QR code notice while `showingQRCode`.
  void setMarks(const std::optional<QUuid>& current, bool showingQRCode);

  const std::vector<SavedSignRow*>& rows() const { return rows_; }
  QWidget* qrNotice() const { return qrNotice_; }
  QPushButton* qrButton() const { return qrButton_; }
  QLabel* emptyHint() const { return emptyHint_; }

 private:
  Inputs inputs_;
  QWidget* qrNotice_;
  QPushButton* qrButton_;
  QLabel* emptyHint_;
  QVBoxLayout* rowsLayout_;
  std::vector<SavedSignRow*> rows_;
};

}  // namespace lumivane
