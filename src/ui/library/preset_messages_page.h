#pragma once

#include "model/look/color_mode.h"
#include "model/look/material_style.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace lumivane {

class SignModel;
class SignLook;
class SignThumbnail;
class SignThumbnailRenderer;

// The index of the preset the board shows: the first whose text is canonically equivalent to
// the model's message (both lines of a two-line preset), or none.
std::optional<int> selectedPresetIndex(const QStringList& presets, const QString& message);

// The library's Presets page: its header and caption, then one thumbnail per preset text in the
// board's colour and material; the preset the board shows is selected. The thumbnails are built
// again only when what they show changes: the selection, the colour, the material or the
// accessibility switches, never for other changes of the sign. Main thread only.
class PresetMessagesPage : public QWidget {
  Q_OBJECT
 public:
  struct Inputs {
    SignModel& model;
    SignLook& look;
    SignThumbnailRenderer& renderer;
    std::function<bool()> reduceMotion;
    std::function<bool()> dimFlashingLights;
    std::function<void(const QString&)> show;
  };

  explicit PresetMessagesPage(Inputs inputs, QWidget* parent = nullptr);

  // Builds the thumbnails again when the board's colour, material or message changed what they
  // show.
  void refreshTiles();

  const std::vector<SignThumbnail*>& thumbnails() const { return thumbnails_; }

 private:
  struct Shown {
    QStringList presets;
    std::optional<int> selected;
    ColorMode colorMode;
    MaterialStyle material;
    bool reduceMotion;
    bool dimFlashingLights;
    bool operator==(const Shown&) const = default;
  };
  Shown current() const;
  void build(const Shown& shown);

  Inputs inputs_;
  QVBoxLayout* tilesLayout_;
  std::vector<SignThumbnail*> thumbnails_;
  std::optional<Shown> shown_;
};

}  // namespace lumivane
