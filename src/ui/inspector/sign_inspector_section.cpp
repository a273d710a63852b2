/*
 * Shows a collapsible grid of selectable previews under a header that also names the current
 * value. Whether it is open is kept in Defaults: a click on the header writes the flag, and the
 * store's valueChanged signal brings refresh(), which updates the header and shows or hides the
 * grid. Tiles are built at the first refresh that finds the section open and not hidden, then
 * kept. Later refreshes renew the selection marks and hand a new configuration only to previews
 * whose key changed. tiles_, tileInputs_ and previewKeys_ run in parallel, one index for one tile.
 */
#include "ui/inspector/sign_inspector_section.h"

#include "platform/defaults.h"
#include "ui/thumbnails/board_preview.h"
#include "ui/thumbnails/sign_thumbnail.h"
#include "ui/thumbnails/thumbnail_picture_key.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kIndicatorWidth = 14;
constexpr int kMinimumGap = 8;  // between the title and the value

// The section's header: a disclosure indicator, the title, and the value at the trailing edge,
// read out as one element.
class SectionHeader : public QAbstractButton {
 public:
  // value is an output: the caller's pointer is set to the label made here.
  SectionHeader(const QString& title, QLabel*& value, QWidget* parent) : QAbstractButton(parent), title_(title) {
    // The name lets the style sheet of what it stands on colour it: it paints no face of its own.
    setObjectName(QStringLiteral("inspectorSectionHeader"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QHBoxLayout(this);
    // The left margin is the strip in which paintEvent() draws the arrow.
    layout->setContentsMargins(kIndicatorWidth, 2, 0, 2);
    layout->setSpacing(0);
    auto* titleLabel = new QLabel(title, this);
    QFont font = titleLabel->font();
    font.setWeight(QFont::DemiBold);
    titleLabel->setFont(font);
    layout->addWidget(titleLabel, 0, Qt::AlignBaseline);
    layout->addSpacing(kMinimumGap);
    layout->addStretch();
    value = new QLabel(this);
    value->setProperty("secondary", true);
    value->setWordWrap(false);
    value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    value->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    layout->addWidget(value, 1, Qt::AlignBaseline);
    // Clicks on the labels fall through to the button, so the whole header toggles the section.
    for (QLabel* label : {titleLabel, value}) label->setAttribute(Qt::WA_TransparentForMouseEvents);
    value_ = value;
  }

  // Hides QWidget::show() for this type: it fills in the header and does not change its
  // visibility.
  void show(bool open, const QString& value) {
    open_ = open;
    value_->setText(value);
    value_->setToolTip(value);
    // With the title Color and the value Red the name reads "Color, Red"; without a value the
    // title stands alone, with no trailing comma.
    setAccessibleName(value.isEmpty() ? title_ : title_ + QStringLiteral(", ") + value);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(0, 0, kIndicatorWidth, height());
    style()->drawPrimitive(open_ ? QStyle::PE_IndicatorArrowDown
                                 : (isRightToLeft() ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight),
                           &option, &painter, this);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

 private:
  QString title_;
  QLabel* value_ = nullptr;
  bool open_ = true;
};

// What a preview shows: its still picture and whether it moves.
QByteArray previewKey(const BoardConfiguration& configuration) {
  // The last character tells a moving preview from a still one with the same picture, so a change
  // of motion alone also changes the key.
  return thumbnailPictureKey(configuration, QSizeF(), QSize()) + (configuration.liveShaderClock ? '1' : '0');
}

}  // namespace

SignInspectorSection::SignInspectorSection(InspectorSectionInputs inputs, Defaults& defaults,
                                           SignThumbnailRenderer& renderer, std::function<bool()> reduceMotion,
                                           QWidget* parent)
    : QWidget(parent),
      inputs_(std::move(inputs)),
      defaults_(defaults),
      renderer_(renderer),
      reduceMotion_(std::move(reduceMotion)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  header_ = new SectionHeader(inputs_.title, value_, this);
  connect(header_, &QAbstractButton::clicked, this, [this] { setOpen(!isOpen()); });
  layout->addWidget(header_);

  grid_ = new QWidget(this);
  gridLayout_ = new QGridLayout(grid_);
  gridLayout_->setContentsMargins(0, 0, 0, 0);
  gridLayout_->setSpacing(kSpacing);
  for (int column = 0; column < inputs_.columns; ++column) gridLayout_->setColumnStretch(column, 1);
  layout->addWidget(grid_);

  // The store holds other settings too, so only a change of this section's own flag leads to a
  // refresh.
  connect(&defaults_, &Defaults::valueChanged, this, [this](const QString& key) {
    if (key == inputs_.flagKey) refresh();
  });
}

bool SignInspectorSection::isOpen() const { return defaults_.boolean(inputs_.flagKey).value_or(true); }

void SignInspectorSection::setOpen(bool open) { defaults_.set(inputs_.flagKey, open); }

void SignInspectorSection::refresh() {
  const bool open = isOpen();
  static_cast<SectionHeader*>(header_)->show(open, inputs_.value ? inputs_.value() : QString());
  // isHidden() stays false while the section merely waits for its window to appear, so tiles can
  // be built before the first showing; isVisible() would put them off.
  if (open && !isHidden() && tiles_.empty()) buildTiles();
  grid_->setVisible(open);
  // Tiles already built are kept current while the grid is closed too, so opening it shows no
  // stale marks.
  for (std::size_t index = 0; index < tiles_.size(); ++index) refreshTile(index);
}

void SignInspectorSection::buildTiles() {
  if (!inputs_.tiles) return;
  tileInputs_ = inputs_.tiles();
  const bool reduceMotion = reduceMotion_ && reduceMotion_();
  for (std::size_t index = 0; index < tileInputs_.size(); ++index) {
    const InspectorTile& input = tileInputs_[index];
    SignThumbnail::Inputs tile;
    tile.title = input.title;
    tile.selected = input.selected && input.selected();
    tile.animated = input.animated;
    tile.previewSize = SignThumbnailSize::option;
    tile.action = input.action;
    tile.configure = [configure = input.configure](double) { return configure(); };
    tile.reduceMotion = reduceMotion;
    auto* thumbnail = new SignThumbnail(std::move(tile), renderer_, grid_);
    // Fills row by row: with 2 columns, index 5 goes to row 2, column 1, both counted from 0.
    const int row = static_cast<int>(index) / inputs_.columns;
    const int column = static_cast<int>(index) % inputs_.columns;
    gridLayout_->addWidget(thumbnail, row, column);
    tiles_.push_back(thumbnail);
    // The empty key of a preview without a configuration differs from every real key, which ends
    // in 0 or 1, so refreshTile() replaces it as soon as the tile can configure one.
    previewKeys_.push_back(thumbnail->preview()->configuration() ? previewKey(*thumbnail->preview()->configuration())
                                                                 : QByteArray());
  }
  // Tiles are built when the section first shows, perhaps after the sections below it built
  // theirs; Tab still comes to them right after this section's header.
  QWidget* previous = header_;
  for (SignThumbnail* tile : tiles_) {
    QWidget::setTabOrder(previous, tile);
    previous = tile;
  }
}

void SignInspectorSection::refreshTile(std::size_t index) {
  const InspectorTile& input = tileInputs_[index];
  SignThumbnail& tile = *tiles_[index];
  tile.setSelected(input.selected && input.selected());
  if (!input.configure) return;
  BoardConfiguration configuration = input.configure();
  // Under reduced motion an animated tile gets false here; its key then ends in 0 instead of 1,
  // and a preview that was moving is given the still configuration.
  configuration.liveShaderClock = input.animated && !(reduceMotion_ && reduceMotion_());
  QByteArray key = previewKey(configuration);
  if (key == previewKeys_[index]) return;
  previewKeys_[index] = std::move(key);
  tile.preview()->setConfiguration(std::move(configuration));
}

}  // namespace lumivane
