/*
 * Shows one of three pages at a time and keeps it in step with the models behind it. A change of
 * page makes PaneTabs ask buildPage for a new one, which replaces the page pointers and sets the
 * marks. Other changes go through schedule, which gathers them as flags, and performScheduled,
 * which applies them to the page that is there. Deletions and clearing pass through
 * openConfirmation, and act when the dialog reports that it has finished.
 */
#include "ui/library/sign_library.h"

#include "content/qr_board.h"
#include "content/recent_messages.h"
#include "content/saved_signs.h"
#include "content/sign_content.h"
#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/accessibility_settings.h"
#include "platform/defaults.h"
#include "text/installed_fonts.h"
#include "ui/library/library_labels.h"
#include "ui/library/preset_messages_page.h"
#include "ui/library/recent_messages_page.h"
#include "ui/library/saved_signs_page.h"
#include "ui/library/sign_reorder.h"
#include "ui/panels/message_dialog.h"
#include "ui/panels/pane_state.h"
#include "ui/panels/pane_tabs.h"
#include "ui/panels/scroll_document.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace lumivane {
namespace {

QString raw(LibraryPage page) { return QString::fromLatin1(rawValue(page)); }

// Whether the dialog closed through its destructive button (not Cancel, Escape or a close).
bool confirmed(QMessageBox& box) {
  return box.clickedButton() && box.buttonRole(box.clickedButton()) == QMessageBox::DestructiveRole;
}

}  // namespace

SignLibrary::SignLibrary(SignLibraryInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), reorder_(new SignReorder(inputs_.saved, this)) {
  setObjectName(QStringLiteral("SignLibrary"));
  // Registered before the first page is built, as the History page can ask for this value at once.
  inputs_.defaults.registerDefaults({{QString::fromLatin1(kRecentsAllKey), false}});

  PaneState& navigation = inputs_.navigation;
  PaneTabs::Inputs tabs;
  tabs.title = tr("Library");
  tabs.options = {
      {raw(LibraryPage::saved), tr("Saved")},
      {raw(LibraryPage::recent), tr("History")},
      {raw(LibraryPage::templates), tr("Presets")},
  };
  // The lambdas outlive this constructor, but what they capture is the PaneState itself, not a
  // local copy, and that outlives the library.
  tabs.selection = [&navigation] { return raw(navigation.library()); };
  tabs.setSelection = [&navigation](const QString& value) {
    // A value that names no page falls back to the saved signs.
    navigation.setLibrary(fromRawValue<LibraryPage>(value.toStdString()).value_or(LibraryPage::saved));
  };
  tabs.content = [this] { return buildPage(); };
  tabs.headerPadding = kHeaderPadding;
  tabs_ = new PaneTabs(std::move(tabs), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  tabs_->refresh();

  // The casts give the three unrelated types one common pointer type, which the braced list needs.
  for (ObservableObject* object :
       {static_cast<ObservableObject*>(&inputs_.model), static_cast<ObservableObject*>(&inputs_.look),
        static_cast<ObservableObject*>(&inputs_.qr)}) {
    connect(object, &ObservableObject::didChange, this, [this] { schedule(marks); });
  }
  // Leads to updateMarks alone: the list model follows the store by itself, but a changed store
  // can change which sign matches the board.
  connect(&inputs_.saved, &ObservableObject::didChange, this, [this] { schedule(savedList); });
  connect(&inputs_.fontManager, &ObservableObject::didChange, this, [this] { schedule(previews); });
  connect(&inputs_.recents, &ObservableObject::didChange, this, [this] { schedule(recentRows); });
  connect(&inputs_.accessibility, &ObservableObject::didChange, this, [this] { schedule(wholePage); });
  connect(&inputs_.defaults, &Defaults::valueChanged, this, [this](const QString& key) {
    if (key == QLatin1String(kRecentsAllKey)) schedule(recentRows);
  });
  // PaneState also holds state that has nothing to do with the chosen page, such as the library's
  // visibility. Comparing with shownPage_ keeps such changes from rebuilding the page. This runs
  // at once, not through schedule.
  connect(&navigation, &ObservableObject::didChange, this, [this] {
    if (static_cast<int>(inputs_.navigation.library()) != shownPage_) tabs_->refresh();
  });
}

// The question concerns this library's content; it goes with it.
SignLibrary::~SignLibrary() { delete confirmation_.data(); }

ScrollDocument* SignLibrary::document() const { return qobject_cast<ScrollDocument*>(tabs_->content()); }

SavedSignsPage* SignLibrary::savedPage() const { return savedPage_; }

RecentMessagesPage* SignLibrary::recentPage() const { return recentPage_; }

PresetMessagesPage* SignLibrary::presetPage() const { return presetPage_; }

// The pointers are cleared first so that updateMarks, called below, reaches the new page and not
// the one being replaced. At most one of them is set afterwards.
QWidget* SignLibrary::buildPage() {
  savedPage_ = nullptr;
  recentPage_ = nullptr;
  presetPage_ = nullptr;
  const LibraryPage page = inputs_.navigation.library();
  shownPage_ = static_cast<int>(page);
  const AccessibilitySettings& accessibility = inputs_.accessibility;

  QWidget* content = nullptr;
  // Each page needs a case that sets content, which is dereferenced right after the switch.
  switch (page) {
    case LibraryPage::saved:
      // The motion and flashing settings are read once here, so a change of them has to build the
      // page again; wholePage does that.
      savedPage_ = new SavedSignsPage({
          .saved = inputs_.saved,
          .fonts = inputs_.fontManager,
          .renderer = inputs_.thumbnails,
          .reorder = *reorder_,
          .reduceMotion = accessibility.reduceMotion(),
          .dimFlashingLights = accessibility.dimFlashingLights(),
          .apply = [this](const SavedSign& sign) { apply(sign); },
          .remove = [this](const SavedSign& sign) { confirmDelete(sign); },
          .showQRSettings = inputs_.showQRSettings,
      });
      content = savedPage_;
      break;
    case LibraryPage::recent:
      recentPage_ = new RecentMessagesPage({
          .recents = inputs_.recents,
          .expandedAll = [this] { return recentsExpandedAll(); },
          .setExpandedAll = [this](bool expanded) { setRecentsExpandedAll(expanded); },
          .show = [this](const QString& text) { inputs_.model.submit(text); },
          .save = [this](const QString& text) { inputs_.saved.saveCurrent(inputs_.model, inputs_.look, text); },
          .remove = [this](const QString& text) { inputs_.recents.remove(text); },
          .confirmClear = [this] { confirmClearRecents(); },
      });
      content = recentPage_;
      break;
    case LibraryPage::templates:
      presetPage_ = new PresetMessagesPage({
          .model = inputs_.model,
          .look = inputs_.look,
          .renderer = inputs_.thumbnails,
          .reduceMotion = [&accessibility] { return accessibility.reduceMotion(); },
          .dimFlashingLights = [&accessibility] { return accessibility.dimFlashingLights(); },
          .show = [this](const QString& text) { inputs_.model.submit(text); },
      });
      content = presetPage_;
      break;
  }
  content->setContentsMargins(kHeaderPadding, 0, kHeaderPadding, kHeaderPadding);
  updateMarks();

  auto* document = new ScrollDocument(nullptr, [&accessibility] { return accessibility.increaseContrast(); });
  // A style sheet reaches a widget's descendants, so setting it on the holder styles the glass
  // buttons of whichever page is put inside.
  document->holder()->setStyleSheet(libraryGlassButtonStyle());
  document->setContent(content);
  return document;
}

// The mark is not moved here: it follows when the model or the look reports its change and
// updateMarks looks for the matching sign.
void SignLibrary::apply(const SavedSign& sign) {
  inputs_.saved.apply(sign, inputs_.model, inputs_.look, inputs_.transport);
}

bool SignLibrary::recentsExpandedAll() const {
  return inputs_.defaults.boolean(QString::fromLatin1(kRecentsAllKey)).value_or(false);
}

void SignLibrary::setRecentsExpandedAll(bool expanded) {
  // The rows are not rebuilt here either; valueChanged for this key schedules that.
  inputs_.defaults.set(QString::fromLatin1(kRecentsAllKey), expanded);
}

// Two keystrokes and a save in one turn take scheduled_ from 0 to 1, 1 and 3, with a single timer
// started by the first. With this as the timer's context, nothing runs once the library is gone.
void SignLibrary::schedule(unsigned work) {
  const bool queued = scheduled_ != 0;
  scheduled_ |= work;
  if (!queued) QTimer::singleShot(0, this, &SignLibrary::performScheduled);
}

void SignLibrary::performScheduled() {
  const unsigned work = scheduled_;
  // Cleared before the work starts, so a change that arrives during it finds 0 and queues another
  // turn instead of being lost.
  scheduled_ = 0;
  if (work & wholePage) {
    tabs_->refresh();  // the page is built with its marks
    return;
  }
  // Work for a page that is not there is dropped; that page reads the current state when it is
  // next built.
  if (savedPage_ && (work & previews)) savedPage_->refreshPreviews();
  if (recentPage_ && (work & recentRows)) recentPage_->rebuild();
  if (work & (marks | savedList)) updateMarks();
}

void SignLibrary::updateMarks() {
  if (savedPage_) {
    // Without a grid callback the content is judged with no grid.
    const std::optional<GridLayout> grid = inputs_.grid ? std::optional<GridLayout>(inputs_.grid()) : std::nullopt;
    const bool showingQRCode =
        SignContent::current(inputs_.model, inputs_.qr, grid).kind() == SignContent::Kind::qrCode;
    savedPage_->setMarks(inputs_.saved.matchingSignID(inputs_.model, inputs_.look), showingQRCode);
  }
  if (presetPage_) presetPage_->refreshTiles();
}

void SignLibrary::confirmDelete(const SavedSign& sign) {
  // This must come before pendingDelete_ is set: it rejects a dialog still open, whose finished
  // handler runs at once and resets pendingDelete_. Set earlier, the new sign would be wiped out
  // and confirming would delete nothing.
  QMessageBox* box = openConfirmation(tr("Delete this saved sign?"), sign.displayTitle(), tr("Delete"));
  // A copy, as the caller's reference need not last until the dialog is answered.
  pendingDelete_ = sign;
  connect(box, &QMessageBox::finished, this, [this, box] {
    // The clicked button's role decides, not the code that finished carries. A dialog rejected by
    // openConfirmation has no clicked button and so counts as refused.
    if (confirmed(*box) && pendingDelete_) {
      inputs_.saved.remove(pendingDelete_->id, inputs_.undoStack);
    }
    pendingDelete_.reset();
  });
}

// Nothing is kept pending, since the question concerns the whole history; unlike a deletion, it is
// given no undo stack.
void SignLibrary::confirmClearRecents() {
  QMessageBox* box = openConfirmation(tr("Clear all recent messages?"), QString(), tr("Clear"));
  connect(box, &QMessageBox::finished, this, [this, box] {
    if (confirmed(*box)) inputs_.recents.clear();
  });
}

QMessageBox* SignLibrary::openConfirmation(const QString& title, const QString& message, const QString& confirmTitle) {
  // One question at a time: an open one is dismissed first.
  if (confirmation_) confirmation_->reject();
  // Over the library's window, which it blocks; opened without a loop of its own, so the
  // application goes on while it asks.
  QMessageBox* box = makeMessageDialog(this, title);
  box->setWindowModality(Qt::WindowModal);
  // The question stands in the dialog itself as well as in its title bar, which some window
  // managers do not draw; what it concerns goes beneath it.
  box->setText(title);
  // The informative line guesses its format; marked up here, a title that looks like markup
  // still shows as the text it is.
  if (!message.isEmpty()) {
    // Escaping comes before the line breaks are put in; the other way round, the inserted breaks
    // would be escaped too and show as text.
    box->setInformativeText(QStringLiteral("<span>%1</span>")
                                .arg(message.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
  }
  box->addButton(confirmTitle, QMessageBox::DestructiveRole);
  QPushButton* cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
  // Enter and Escape both land on Cancel, so removing something takes a deliberate choice of the
  // other button.
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  confirmation_ = box;
  // open() returns without waiting for an answer, so the callers can still connect to finished
  // after this method returns.
  box->open();
  return box;
}

std::optional<QUuid> SignLibrary::draggedSignID() const { return reorder_->draggedID(); }

// Has to be called when a drag starts on a row, as SignReorder ignores rows entered without it.
void SignLibrary::beginDrag(const QUuid& id) { reorder_->begin(id); }

void SignLibrary::endDrag() { reorder_->end(); }

}  // namespace lumivane
