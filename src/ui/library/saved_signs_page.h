#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace lumivane {

class InstalledFonts;
class SavedSignListModel;
class SavedSignListView;
class SavedSignPreviews;
class SavedSigns;
class SignReorder;
class SignThumbnailRenderer;
struct SavedSign;

// The library's Saved page: its header and caption, the notice while the board shows a QR code,
// the hint for an empty list, and the list of the saved signs in list order.
//
// The list is a model over the store and a view that paints the rows on screen, so the page
// costs the same to build and keep for any number of saved signs: no widget is made per sign,
// and only the rows on screen have previews. Main thread only.
class SavedSignsPage : public QWidget {
  Q_OBJECT
 public:
  struct Inputs {
    SavedSigns& saved;
    InstalledFonts& fonts;
    SignThumbnailRenderer& renderer;
    SignReorder& reorder;
    bool reduceMotion = false;
    bool dimFlashingLights = false;
    std::function<void(const SavedSign&)> apply;
    std::function<void(const SavedSign&)> remove;
    std::function<void()> showQRSettings;
  };

  explicit SavedSignsPage(Inputs inputs, QWidget* parent = nullptr);
  ~SavedSignsPage() override;

  // Every preview built again (the fonts changed).
  void refreshPreviews();
  // Marks the row of `current` and shows the QR code notice while `showingQRCode`.
  void setMarks(const std::optional<QUuid>& current, bool showingQRCode);

  SavedSignListModel& model() const { return *model_; }
  SavedSignListView* list() const { return list_; }
  SavedSignPreviews& previews() const { return *previews_; }
  QWidget* qrNotice() const { return qrNotice_; }
  QPushButton* qrButton() const { return qrButton_; }
  QLabel* emptyHint() const { return emptyHint_; }

 private:
  void updateEmptyHint();

  Inputs inputs_;
  SavedSignListModel* model_;
  SavedSignPreviews* previews_;
  QWidget* qrNotice_;
  QPushButton* qrButton_;
  QLabel* emptyHint_;
  SavedSignListView* list_;
};

}  // namespace lumivane
