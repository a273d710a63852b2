/*
 * Keeps one thumbnail for each overlay and replaces it only when what it shows would differ. Each
 * refresh makes a byte key from the tile's still board and its selection and compares it with the
 * key the present tile was built from. A click goes to SignContent; the mark moves when the panel
 * next calls `refresh`. No tile exists before the first refresh.
 */
#include "ui/inspector/time_panel_tiles.h"

#include "content/qr_board.h"
#include "content/sign_content.h"
#include "model/sign/sign_model.h"
#include "platform/accessibility_settings.h"
#include "ui/thumbnails/sign_previews.h"
#include "ui/thumbnails/sign_thumbnail.h"
#include "ui/thumbnails/thumbnail_picture_key.h"

#include <QGridLayout>

namespace lumivane {
namespace {

constexpr int kColumns = 2;
constexpr int kSpacing = 8;
constexpr int kMinimumColumnWidth = 10;

}  // namespace

TimePanelTiles::TimePanelTiles(SignModel& model, SignLook& look, QRBoard& qr,
                               const AccessibilitySettings& accessibility, SignThumbnailRenderer& thumbnails,
                               QWidget* parent)
    : QWidget(parent), model_(model), look_(look), qr_(qr), accessibility_(accessibility), thumbnails_(thumbnails) {
  grid_ = new QGridLayout(this);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setHorizontalSpacing(kSpacing);
  grid_->setVerticalSpacing(kSpacing);
  for (int column = 0; column < kColumns; ++column) {
    grid_->setColumnStretch(column, 1);
    grid_->setColumnMinimumWidth(column, kMinimumColumnWidth);
  }
}

void TimePanelTiles::refresh(DynamicOverlayKind selected) {
  // Read once for the whole pass, so all the tiles are built under the same settings.
  const bool reduceMotion = accessibility_.reduceMotion();
  const bool dimFlashingLights = accessibility_.dimFlashingLights();
  for (std::size_t index = 0; index < kOrder.size(); ++index) {
    const DynamicOverlayKind kind = kOrder[index];
    const auto configure = [this, kind, reduceMotion, dimFlashingLights](double seconds) {
      return optionPreview(model_, look_, reduceMotion, dimFlashingLights, OptionTile{kind}, seconds);
    };
    const bool isSelected = kind == selected;
    // The tiles never animate, so the still picture and the selection are all a tile shows.
    QByteArray inputs = thumbnailPictureKey(configure(0), QSizeF(), QSize());
    // The selection is the key's last byte. When it moves from clock to countdown with the
    // pictures unchanged, only those two keys differ and the other two tiles stay.
    inputs.append(isSelected ? '1' : '0');
    if (tiles_[index] && builtFrom_[index] == inputs) continue;

    SignThumbnail::Inputs tile;
    tile.title = label(kind);
    tile.selected = isSelected;
    tile.previewSize = SignThumbnailSize::option;
    tile.action = [this, kind] { SignContent::select(kind, model_, qr_); };
    tile.configure = configure;
    tile.reduceMotion = reduceMotion;
    auto* thumbnail = new SignThumbnail(std::move(tile), thumbnails_, this);
    thumbnail->setObjectName(QStringLiteral("timeTile_%1").arg(QString::fromLatin1(rawValue(kind))));
    // The old tile may be the one whose click led here: it goes once its click is over.
    if (SignThumbnail* old = tiles_[index]) {
      // Out of the grid and hidden at once, so the new tile has the cell to itself while the old
      // one awaits deletion.
      grid_->removeWidget(old);
      old->hide();
      old->deleteLater();
    }
    // Fills row by row: index 2, the stopwatch, goes to row 1, column 0.
    grid_->addWidget(thumbnail, static_cast<int>(index) / kColumns, static_cast<int>(index) % kColumns);
    tiles_[index] = thumbnail;
    builtFrom_[index] = std::move(inputs);
  }
}

// Null for a kind without a tile, such as none, and for every kind before the first refresh.
SignThumbnail* TimePanelTiles::tile(DynamicOverlayKind kind) const {
  for (std::size_t index = 0; index < kOrder.size(); ++index) {
    if (kOrder[index] == kind) return tiles_[index];
  }
  return nullptr;
}

}  // namespace lumivane
