#pragma once

#include "render/board/board_configuration.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QGridLayout;
class QLabel;

namespace lumivane {

class Defaults;
class SignThumbnail;
class SignThumbnailRenderer;

// One option tile of a section, read anew at every refresh.
struct InspectorTile {
  QString title;
  bool animated = false;  // the preview may move (unless Reduce Motion is on)
  std::function<bool()> selected;
  std::function<void()> action;
  // The tile's board as the sign stands now.
  std::function<BoardConfiguration()> configure;
};

// What a collapsible section of the sign inspector shows.
struct InspectorSectionInputs {
  QString title;
  // The Boolean setting that holds whether the section is open; true when not stored.
  QString flagKey;
  int columns = 2;
  // The header's value: the choice in force.
  std::function<QString()> value;
  // The tiles, in order; asked for when the section is first opened.
  std::function<std::vector<InspectorTile>()> tiles;
};

// A collapsible section of the sign inspector: a header (disclosure indicator, title, the value
// in force) over a grid of option tiles. Clicking the header opens or closes the section by
// writing its flag, and the section follows the flag wherever it is written.
//
// The tiles are made when the section is first open and not hidden, never before; after that a
// refresh only moves their marks and replaces the previews whose board changed, so the sign's
// changes (every keystroke of the draft among them) rebuild nothing. Main thread only.
class SignInspectorSection : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSpacing = 8;  // between rows and columns of tiles, and under the header

  SignInspectorSection(InspectorSectionInputs inputs, Defaults& defaults, SignThumbnailRenderer& renderer,
                       std::function<bool()> reduceMotion, QWidget* parent = nullptr);

  bool isOpen() const;
  // Writes the section's flag.
  void setOpen(bool open);

  // Shows the header's value, the open state, and the tiles' marks and previews; makes the
  // tiles when the section is open and not hidden and has none yet.
  void refresh();

  QAbstractButton* header() const { return header_; }
  QLabel* valueLabel() const { return value_; }
  QWidget* grid() const { return grid_; }
  // Empty until the section is first shown open.
  const std::vector<SignThumbnail*>& tiles() const { return tiles_; }

 private:
  void buildTiles();
  void refreshTile(std::size_t index);

  InspectorSectionInputs inputs_;
  Defaults& defaults_;
  SignThumbnailRenderer& renderer_;
  std::function<bool()> reduceMotion_;
  QAbstractButton* header_;
  QLabel* value_;
  QWidget* grid_;
  QGridLayout* gridLayout_;
  std::vector<InspectorTile> tileInputs_;
  std::vector<SignThumbnail*> tiles_;
  std::vector<QByteArray> previewKeys_;  // what each tile's preview shows
};

}  // namespace lumivane
