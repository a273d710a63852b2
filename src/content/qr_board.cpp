/*
 * Holds the link's settings in memory, writes each one to the settings store when it is set, and
 * derives the code from the text on demand. A setter announces willChange, alters the field,
 * announces didChange and only then writes to the store. The matrix and its image are mutable
 * caches filled by const getters and emptied by setContent.
 */
#include "content/qr_board.h"

#include "platform/defaults.h"

#include <algorithm>
#include <utility>

namespace lumivane {

QRBoard::QRBoard(Defaults& defaults, QObject* parent) : ObservableObject(parent), defaults_(defaults) {
  defaults_.registerDefaults({{QString::fromLatin1(kEnabledKey), false}});
  isShowing_ = defaults_.boolean(kEnabledKey).value_or(false);
  content_ = defaults_.string(kContentKey).value_or(QString());
  asLED_ = defaults_.boolean(kAsLEDKey).value_or(false);
  const auto storedPlacement = defaults_.string(kPlacementKey);
  placement_ = storedPlacement && *storedPlacement == QLatin1String("full") ? Placement::full : Placement::corner;
}

// The old value is not compared, so setting an equal value still notifies observers.
template <class T, class V>
void QRBoard::change(T& field, V&& value) {
  emit willChange();
  field = std::forward<V>(value);
  emit didChange();
}

void QRBoard::setIsShowing(bool value) {
  change(isShowing_, value);
  defaults_.set(kEnabledKey, isShowing_);
}

void QRBoard::setContent(const QString& value) {
  // The caches go before the change is announced: an observer that draws the new code at once
  // must not be served the old one.
  emit willChange();
  content_ = value;
  matrixComputed_ = false;
  matrix_.reset();
  imageComputed_ = false;
  image_ = QImage();
  emit didChange();
  defaults_.set(kContentKey, content_);
}

void QRBoard::setAsLED(bool value) {
  change(asLED_, value);
  defaults_.set(kAsLEDKey, asLED_);
}

void QRBoard::setPlacement(Placement value) {
  change(placement_, value);
  defaults_.set(kPlacementKey, QString::fromLatin1(rawValue(placement_)));
}

const std::optional<QRBoard::Matrix>& QRBoard::matrix() const {
  if (!matrixComputed_) {
    matrix_ = makeMatrix(content_);
    matrixComputed_ = true;
  }
  return matrix_;
}

QImage QRBoard::signImage() const {
  const auto& current = matrix();
  if (!current) return {};
  if (!imageComputed_) {
    image_ = current->makeImage(kImageMargin);
    imageComputed_ = true;
  }
  return image_;
}

QRBoard::Status QRBoard::status(const QString& link, const GridLayout& grid) const {
  // With blank links answered here, a missing matrix below reads as too long, whatever made the
  // encoding fail.
  if (link.trimmed().isEmpty()) return Status::linkRequired;
  std::optional<Matrix> fresh;
  if (link != content_) fresh = makeMatrix(link);
  const std::optional<Matrix>& code = link == content_ ? matrix() : fresh;
  if (!code) return Status::linkTooLong;
  // A 21-module code needs 21 + 8 = 29 cells: a shorter side of 28 gives 28 / 29 = 0, too large,
  // and 29 gives 1.
  if (asLED_ && std::min(grid.rows, grid.columns) / (code->size + 2 * Matrix::kQuietZone) < 1) {
    return Status::tooLarge;
  }
  if (!isShowing_ || content_ != link) return Status::readyToShow;
  return Status::showingCode;
}

// The matrix comes last, so nothing is encoded for a hidden or corner code.
bool QRBoard::isShowingFullScreen() const { return isShowing_ && placement_ == Placement::full && matrix(); }

}  // namespace lumivane
