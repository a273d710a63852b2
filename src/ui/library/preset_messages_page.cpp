/*
 * Lists the preset texts as still preview tiles and marks the one that matches the board's
 * message. A refresh gathers what the tiles depend on into one value, compares it with the value
 * last built, and replaces the tiles only when the two differ. The page listens to neither the
 * model nor the look, so refreshTiles has to be called after they change. A click goes out through
 * the show callback and moves no selection by itself.
 */
#include "ui/library/preset_messages_page.h"

#include "content/template_messages.h"
#include "model/look/sign_look.h"
#include "model/sign/banner_snapshot.h"
#include "model/sign/sign_model.h"
#include "ui/library/library_labels.h"
#include "ui/thumbnails/sign_previews.h"
#include "ui/thumbnails/sign_thumbnail.h"

#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace lumivane {
namespace {

constexpr int kSpacing = 8;

}  // namespace

std::optional<int> selectedPresetIndex(const QStringList& presets, const QString& message) {
  for (qsizetype index = 0; index < presets.size(); ++index) {
    // Canonical equivalence: a composed "é" and an "e" with a combining accent are one text.
    if (canonicallyEqual(presets[index], message)) return static_cast<int>(index);
  }
  return std::nullopt;
}

PresetMessagesPage::PresetMessagesPage(Inputs inputs, QWidget* parent) : QWidget(parent), inputs_(std::move(inputs)) {
  setObjectName(QStringLiteral("PresetMessagesPage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(kSpacing);
  layout->addWidget(libraryHeadline(tr("Preset Messages")));
  layout->addWidget(libraryCaption(tr("Shows text using the current appearance.")));
  tilesLayout_ = new QVBoxLayout;
  tilesLayout_->setContentsMargins(0, 0, 0, 0);
  tilesLayout_->setSpacing(kSpacing);
  layout->addLayout(tilesLayout_);
  layout->addStretch();
  // Comes after tilesLayout_ is made, because building the tiles adds them to it.
  refreshTiles();
}

PresetMessagesPage::Shown PresetMessagesPage::current() const {
  const QStringList presets = templateMessages();
  return {
      .presets = presets,
      .selected = selectedPresetIndex(presets, inputs_.model.message()),
      .colorMode = inputs_.model.colorMode(),
      .material = inputs_.look.materialStyle(),
      .reduceMotion = inputs_.reduceMotion(),
      .dimFlashingLights = inputs_.dimFlashingLights(),
  };
}

void PresetMessagesPage::refreshTiles() {
  Shown shown = current();
  // shown_ is empty until the first build, and an empty optional equals no value, so the first
  // call gets past this check.
  if (shown_ == shown) return;
  build(shown);
  shown_ = std::move(shown);
}

void PresetMessagesPage::build(const Shown& shown) {
  // A clicked thumbnail may be among the old ones: they leave once control is back.
  while (QLayoutItem* item = tilesLayout_->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    // takeAt hands over the layout item, which has to be deleted here; that does not delete the
    // widget it held, hence the separate deleteLater.
    delete item;
  }
  thumbnails_.clear();
  for (qsizetype index = 0; index < shown.presets.size(); ++index) {
    const QString text = shown.presets[index];
    SignThumbnail::Inputs tile;
    tile.title = text;
    // An empty optional equals no index, so without a match no tile is selected.
    tile.selected = shown.selected == index;
    tile.animated = false;
    tile.previewSize = SignThumbnailSize::library;
    tile.action = [this, text] { inputs_.show(text); };
    // The model and look are captured by reference and read whenever a preview is made, while the
    // text and the dimming are fixed at build time. A change of the dimming still arrives, since
    // it is part of Shown and causes a new build.
    tile.configure = [&model = inputs_.model, &look = inputs_.look, text, dim = shown.dimFlashingLights](
                         double seconds) { return presetPreview(text, model, look, dim, seconds); };
    tile.reduceMotion = shown.reduceMotion;
    auto* thumbnail = new SignThumbnail(std::move(tile), inputs_.renderer, this);
    tilesLayout_->addWidget(thumbnail);
    thumbnails_.push_back(thumbnail);
  }
}

}  // namespace lumivane
