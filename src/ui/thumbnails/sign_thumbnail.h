#pragma once

#include "render/board/board_configuration.h"
#include "ui/thumbnails/sign_thumbnail_size.h"

#include <QAbstractButton>
#include <QString>

#include <functional>

class QLabel;

namespace lumivane {

class BoardPreview;
class SignThumbnailRenderer;

// The clickable option tile: a BoardPreview (6-point corners, height of `size`) over its title
// (body font, at most two lines, centred; primary colour when selected, secondary otherwise).
// configure(0) builds the board; its liveShaderClock is set to animated && !reduceMotion.
// Accessible name = title; selected shows as checked (QAbstractButton checkable+checked).
//
// The tile keeps no state of its own: its owner builds it anew whenever its inputs change, so a
// click runs the action and leaves the checked state as the inputs gave it.
class SignThumbnail : public QAbstractButton {
  Q_OBJECT
 public:
  static constexpr qreal kCornerRadius = 6;
  static constexpr int kSpacing = 4;  // between the preview and the title

  struct Inputs {
    QString title;
    bool selected = false;
    bool animated = false;
    SignThumbnailSize previewSize = SignThumbnailSize::option;
    std::function<void()> action;
    std::function<BoardConfiguration(double seconds)> configure;
    bool reduceMotion = false;  // the application's Reduce Motion setting
  };

  SignThumbnail(Inputs inputs, SignThumbnailRenderer& renderer, QWidget* parent = nullptr);

  // Marks the tile as the choice in force, or not: check, outline, checked state and title
  // colour change in place, so an owner need not rebuild the tile when the choice moves.
  void setSelected(bool selected);

  BoardPreview* preview() const { return preview_; }
  QLabel* titleLabel() const { return title_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void nextCheckState() override;

 private:
  void applySelection(bool selected);

  Inputs inputs_;
  BoardPreview* preview_;
  QLabel* title_;
  bool focusFromKeyboard_ = false;  // the focus came by a key, so the preview rings it
};

}  // namespace lumivane
