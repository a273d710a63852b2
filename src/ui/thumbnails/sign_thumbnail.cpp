#include "ui/thumbnails/sign_thumbnail.h"

#include "ui/thumbnails/board_preview.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kTitleLines = 2;
// Secondary text is the primary colour at this opacity.
constexpr float kSecondaryTextOpacity = 0.55f;
// A pressed tile dims to this opacity.
constexpr qreal kPressedOpacity = 0.6;

}  // namespace

SignThumbnail::SignThumbnail(Inputs inputs, SignThumbnailRenderer& renderer, QWidget* parent)
    : QAbstractButton(parent), inputs_(std::move(inputs)) {
  setCheckable(true);
  setText(inputs_.title);
  setAccessibleName(inputs_.title);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  preview_ = new BoardPreview(renderer, previewHeight(inputs_.previewSize), kCornerRadius, this);
  preview_->setAttribute(Qt::WA_TransparentForMouseEvents);
  if (inputs_.configure) {
    BoardConfiguration configuration = inputs_.configure(0);
    configuration.liveShaderClock = inputs_.animated && !inputs_.reduceMotion;
    preview_->setConfiguration(std::move(configuration));
  }

  title_ = new QLabel(inputs_.title, this);
  title_->setAttribute(Qt::WA_TransparentForMouseEvents);
  title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  title_->setWordWrap(true);
  title_->setMaximumHeight(QFontMetrics(title_->font()).lineSpacing() * kTitleLines);
  applySelection(inputs_.selected);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(preview_);
  layout->addWidget(title_);

  connect(this, &QAbstractButton::clicked, this, [this] {
    if (inputs_.action) inputs_.action();
  });
}

void SignThumbnail::setSelected(bool selected) {
  if (selected == inputs_.selected) return;
  inputs_.selected = selected;
  applySelection(selected);
}

void SignThumbnail::applySelection(bool selected) {
  setChecked(selected);
  preview_->setHighlighted(selected);
  preview_->setShowsCheckMark(selected);
  QPalette titlePalette = title_->palette();
  QColor text = titlePalette.color(QPalette::WindowText);
  text.setAlphaF(selected ? 1.0f : kSecondaryTextOpacity);
  titlePalette.setColor(QPalette::WindowText, text);
  title_->setPalette(titlePalette);
}

void SignThumbnail::nextCheckState() {
  // The checked state is the tile's `selected` input; the owner rebuilds the tile after the
  // action changed the choice.
}

void SignThumbnail::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (isDown()) {
    // Press feedback: the tile's own background darkens a little under its children.
    painter.setOpacity(1 - kPressedOpacity);
    painter.fillRect(rect(), palette().color(QPalette::Shadow));
  }
}

void SignThumbnail::focusInEvent(QFocusEvent* event) {
  QAbstractButton::focusInEvent(event);
  // A click that brought the focus needs no mark; the window coming back keeps the one it had.
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
    focusFromKeyboard_ = reason != Qt::MouseFocusReason;
  }
  // The preview covers the tile, so it draws the mark.
  preview_->setShowsFocus(focusFromKeyboard_);
}

void SignThumbnail::focusOutEvent(QFocusEvent* event) {
  QAbstractButton::focusOutEvent(event);
  preview_->setShowsFocus(false);
}

}  // namespace lumivane
