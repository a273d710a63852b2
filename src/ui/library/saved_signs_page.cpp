/*
 * Stacks the headline, the QR code notice, the empty hint and the list, and passes clicks on to
 * the callbacks in its inputs. The model and the previews are made first, because the list is
 * handed references to both. After that the owner drives the page: setMarks moves the marks and
 * the notice, refreshPreviews redraws the pictures, and a reset of the model updates the hint.
 */
#include "ui/library/saved_signs_page.h"

#include "content/saved_signs.h"
#include "ui/library/library_labels.h"
#include "ui/library/library_symbols.h"
#include "ui/library/saved_sign_list_model.h"
#include "ui/library/saved_sign_list_view.h"
#include "ui/library/saved_sign_previews.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

// The initialisers read inputs_, not the moved-from parameter, so inputs_ has to stay declared
// before model_ and previews_. The two accessibility flags are plain values handed to the previews
// here; a later change of them needs a new page.
SavedSignsPage::SavedSignsPage(Inputs inputs, QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      model_(new SavedSignListModel(inputs_.saved, this)),
      previews_(new SavedSignPreviews(inputs_.renderer, inputs_.fonts, inputs_.reduceMotion, inputs_.dimFlashingLights,
                                      this)) {
  setObjectName(QStringLiteral("SavedSignsPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(libraryHeadline(tr("Saved Board")));
  layout->addWidget(libraryCaption(tr("Text & Appearance")));

  // Shown only while the board shows a QR code, which no saved sign holds.
  qrNotice_ = new QWidget(this);
  auto* noticeLayout = new QVBoxLayout(qrNotice_);
  noticeLayout->setContentsMargins(0, 0, 0, 0);
  noticeLayout->setSpacing(kSpacing);
  auto* noticeLine = new QHBoxLayout;
  noticeLine->setSpacing(4);
  auto* symbol = new QLabel(qrNotice_);
  symbol->setPixmap(librarySymbol(LibrarySymbol::qrcode, QColor(255, 255, 255, 140), 12, devicePixelRatioF()));
  noticeLine->addWidget(symbol);
  noticeLine->addWidget(libraryCaption(tr("Showing QR Code")), 1);
  noticeLayout->addLayout(noticeLine);
  qrButton_ = libraryGlassButton(tr("QR Code"));
  connect(qrButton_, &QPushButton::clicked, this, [this] {
    if (inputs_.showQRSettings) inputs_.showQRSettings();
  });
  // The alignment keeps the button at its own width instead of stretching it across the page.
  noticeLayout->addWidget(qrButton_, 0, Qt::AlignLeading);
  qrNotice_->hide();
  layout->addWidget(qrNotice_);

  emptyHint_ = libraryCaption(tr("Save the sign on the board"));
  QFont hintFont = emptyHint_->font();
  hintFont.setPointSizeF(font().pointSizeF());
  emptyHint_->setFont(hintFont);
  layout->addWidget(emptyHint_);

  // apply and remove are called unchecked, so the owner must supply both; showQRSettings may be
  // empty.
  list_ = new SavedSignListView({
                                    .model = *model_,
                                    .previews = *previews_,
                                    .reorder = inputs_.reorder,
                                    .apply = [this](const SavedSign& sign) { inputs_.apply(sign); },
                                    .remove = [this](const SavedSign& sign) { inputs_.remove(sign); },
                                },
                                this);
  layout->addWidget(list_);
  layout->addStretch();
  connect(model_, &QAbstractItemModel::modelReset, this, &SavedSignsPage::updateEmptyHint);
  // The connection reports later resets, so the hint's first state is set by hand.
  updateEmptyHint();
}

// Left to the base class, children go in the order they were added, the model and the previews
// before the list.
SavedSignsPage::~SavedSignsPage() {
  // The list goes first: it reads the model and the previews until it is gone.
  delete list_;
}

void SavedSignsPage::updateEmptyHint() { emptyHint_->setVisible(model_->rowCount() == 0); }

void SavedSignsPage::refreshPreviews() {
  // The previews are refreshed before the repaint is requested, so the rows are drawn from the new
  // state.
  previews_->refresh();
  list_->viewport()->update();
}

// The constructor leaves the notice hidden, so the owner calls this once after building the page
// as well as on later changes.
void SavedSignsPage::setMarks(const std::optional<QUuid>& current, bool showingQRCode) {
  model_->setCurrent(current);
  qrNotice_->setVisible(showingQRCode);
}

}  // namespace lumivane
