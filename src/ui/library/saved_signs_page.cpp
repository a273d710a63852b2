#include "ui/library/saved_signs_page.h"

#include "content/saved_signs.h"
#include "ui/library/library_labels.h"
#include "ui/library/library_symbols.h"
#include "ui/library/saved_sign_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

SavedSignsPage::SavedSignsPage(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs)) {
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
  noticeLayout->addWidget(qrButton_, 0, Qt::AlignLeading);
  qrNotice_->hide();
  layout->addWidget(qrNotice_);

  emptyHint_ = libraryCaption(tr("Save the sign on the board"));
  QFont hintFont = emptyHint_->font();
  hintFont.setPointSizeF(font().pointSizeF());
  emptyHint_->setFont(hintFont);
  layout->addWidget(emptyHint_);

  rowsLayout_ = new QVBoxLayout;
  rowsLayout_->setContentsMargins(0, 0, 0, 0);
  rowsLayout_->setSpacing(0);
  layout->addLayout(rowsLayout_);
  layout->addStretch();
  syncRows();
}

void SavedSignsPage::syncRows() {
  std::map<QUuid, SavedSignRow*> previous;
  for (SavedSignRow* row : rows_) previous[row->sign().id] = row;
  while (rowsLayout_->count() > 0) delete rowsLayout_->takeAt(0);

  std::vector<SavedSignRow*> rows;
  rows.reserve(inputs_.saved.signs().size());
  for (const SavedSign& sign : inputs_.saved.signs()) {
    SavedSignRow* row = nullptr;
    if (auto it = previous.find(sign.id); it != previous.end() && it->second->sign() == sign) {
      row = it->second;
      previous.erase(it);
    } else {
      row = new SavedSignRow({
                                 .sign = sign,
                                 .fonts = inputs_.fonts,
                                 .renderer = inputs_.renderer,
                                 .reorder = inputs_.reorder,
                                 .reduceMotion = inputs_.reduceMotion,
                                 .dimFlashingLights = inputs_.dimFlashingLights,
                                 .apply = [this, sign] { inputs_.apply(sign); },
                                 .remove = [this, sign] { inputs_.remove(sign); },
                             },
                             this);
    }
    rowsLayout_->addWidget(row);
    rows.push_back(row);
  }
  // A row that goes may be the one running a drag or a click: it leaves once control is back.
  for (auto& [id, row] : previous) {
    row->hide();
    row->deleteLater();
  }
  rows_ = std::move(rows);
  emptyHint_->setVisible(rows_.empty());
}

void SavedSignsPage::refreshPreviews() {
  for (SavedSignRow* row : rows_) row->refreshPreview();
}

void SavedSignsPage::setMarks(const std::optional<QUuid>& current, bool showingQRCode) {
  for (SavedSignRow* row : rows_) row->setCurrent(current && row->sign().id == *current);
  qrNotice_->setVisible(showingQRCode);
}

}  // namespace lumivane
