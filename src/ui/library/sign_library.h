#pragma once

#include "content/saved_sign.h"
#include "model/board/grid_layout.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QUndoStack;

namespace lumivane {

class AccessibilitySettings;
class InstalledFonts;
class SignModel;
class Defaults;
class PaneState;
class PaneTabs;
class PresetMessagesPage;
class QRBoard;
class RecentMessages;
class RecentMessagesPage;
class SavedSigns;
class SavedSignsPage;
class ScrollDocument;
class SignLook;
class SignReorder;
class SignThumbnailRenderer;
class Transport;

// What the library shows and changes; every object outlives it.
struct SignLibraryInputs {
  SignModel& model;
  SignLook& look;
  Transport& transport;
  RecentMessages& recents;
  SavedSigns& saved;
  InstalledFonts& fontManager;
  QRBoard& qr;
  SignThumbnailRenderer& thumbnails;
  // The chosen page, under "macLibraryPage".
  PaneState& navigation;
  AccessibilitySettings& accessibility;
  // Holds whether the History page shows every recent message.
  Defaults& defaults;
  // The window's undo stack, which takes the deletions of saved signs.
  QUndoStack* undoStack = nullptr;
  // The grid the board shows now: a full-board QR code that does not fit it is not shown.
  std::function<GridLayout()> grid;
  // Opens the QR code settings.
  std::function<void()> showQRSettings;
};

// The library sidebar of the main window: a segmented pane of the saved signs ("Saved"), the
// recent messages ("History") and the preset messages ("Presets"), the chosen page in a
// scrolling list built afresh whenever the page changes. A saved sign applies on a click, a
// recent or preset message shows with the current look; deletions of saved signs and the
// clearing of the history ask first, in dialogs over the window.
//
// The sign model changes with every key typed into the draft, so the library does not build its
// rows on every change: changes of the sign, the look and the QR board only move its marks (the
// applied sign, the selected preset, the QR notice), changes of the history rebuild its rows,
// and each kind of work is done once per turn of the event loop, however many changes came. The
// saved signs are a list model that follows its store at once; only their marks wait.
// Main thread only.
class SignLibrary : public QWidget {
  Q_OBJECT
 public:
  // Whether every recent message is shown; false when not stored.
  static constexpr const char* kRecentsAllKey = "macSection.recentsAll";
  static constexpr int kHeaderPadding = 12;

  explicit SignLibrary(SignLibraryInputs inputs, QWidget* parent = nullptr);
  ~SignLibrary() override;

  PaneTabs* tabs() const { return tabs_; }
  // The chosen page's list and the page in it; none for the pages not chosen.
  ScrollDocument* document() const;
  SavedSignsPage* savedPage() const;
  RecentMessagesPage* recentPage() const;
  PresetMessagesPage* presetPage() const;

  // Shows the saved sign on the board with its look and marks it applied.
  void apply(const SavedSign& sign);

  bool recentsExpandedAll() const;
  void setRecentsExpandedAll(bool expanded);

  // Opens the delete confirmation for the sign; the sign is pending until the dialog closes.
  void confirmDelete(const SavedSign& sign);
  const std::optional<SavedSign>& pendingDelete() const { return pendingDelete_; }
  // Opens the confirmation that clears the recent messages.
  void confirmClearRecents();
  // The open confirmation dialog, or none.
  QMessageBox* confirmation() const { return confirmation_; }

  // The drag reordering of the saved signs.
  SignReorder& reorder() const { return *reorder_; }
  std::optional<QUuid> draggedSignID() const;
  void beginDrag(const QUuid& id);
  void endDrag();

 private:
  QWidget* buildPage();
  // Work for the next turn of the event loop; flags add up until it runs.
  enum Work : unsigned {
    marks = 1,
    savedList = 2,
    previews = 4,
    recentRows = 8,
    wholePage = 16,
  };
  void schedule(unsigned work);
  void performScheduled();
  void updateMarks();
  QMessageBox* openConfirmation(const QString& title, const QString& message, const QString& confirmTitle);

  SignLibraryInputs inputs_;
  SignReorder* reorder_;
  PaneTabs* tabs_;
  QPointer<SavedSignsPage> savedPage_;
  QPointer<RecentMessagesPage> recentPage_;
  QPointer<PresetMessagesPage> presetPage_;
  QPointer<QMessageBox> confirmation_;
  std::optional<SavedSign> pendingDelete_;
  unsigned scheduled_ = 0;
  int shownPage_ = -1;
};

}  // namespace lumivane
