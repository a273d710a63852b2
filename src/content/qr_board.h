#pragma once

#include "content/qr_board_status.h"
#include "content/qr_matrix.h"
#include "content/qr_placement.h"
#include "model/board/grid_layout.h"
#include "platform/observable_object.h"

#include <QImage>
#include <QString>

#include <optional>

namespace lumivane {

class Defaults;

// The link the board can show as a QR code: its text as typed, whether the code is shown,
// whether it is drawn with the LED cells or as an image, and where it goes. Every property is
// written to the settings store when it is set and restored at construction.
//
// The matrix of the link and its image are computed on first use after the link changes and
// kept (a failed computation too): the board asks for them on every redraw.
//
// Main thread only.
class QRBoard : public ObservableObject {
  Q_OBJECT
 public:
  using Matrix = QRMatrix;
  using Placement = QRPlacement;
  using Status = QRBoardStatus;

  static constexpr const char* kEnabledKey = "macQRCodeEnabled";
  static constexpr const char* kContentKey = "macQRCodeContent";
  static constexpr const char* kAsLEDKey = "macQRCodeAsLED";
  static constexpr const char* kPlacementKey = "macQRCodePlacement";
  // Light modules around the sign image.
  static constexpr int kImageMargin = Matrix::kQuietZone;
  // The most UTF-8 bytes a QR code holds at error correction level "M" (version 40, byte mode).
  static constexpr int kMaxEncodedBytes = 2331;

  // Registers "macQRCodeEnabled" as false and reads the four settings; a stored placement
  // other than "full" reads as corner. Writes nothing.
  explicit QRBoard(Defaults& defaults, QObject* parent = nullptr);

  // --- Published properties, each written through to the settings store -------------------
  bool isShowing() const { return isShowing_; }
  const QString& content() const { return content_; }
  bool asLED() const { return asLED_; }
  Placement placement() const { return placement_; }

  void setIsShowing(bool value);
  // Stored as typed (not trimmed). Drops the cached matrix and image, even for the same text.
  void setContent(const QString& value);
  void setAsLED(bool value);
  void setPlacement(Placement value);

  // --- The code -------------------------------------------------------------------------
  // The matrix of `content`, or none for a blank link or one too long to encode. The
  // reference stays valid until the next setContent.
  const std::optional<Matrix>& matrix() const;
  // The matrix drawn with a quiet zone of 4 modules, one pixel per module; null with no matrix.
  QImage signImage() const;
  // Whether `link` can be shown on `grid`. A link equal to `content` uses the cached matrix;
  // any other is encoded afresh on every call. The grid's size matters only when the code is
  // drawn with LEDs.
  Status status(const QString& link, const GridLayout& grid) const;
  // Shown, with a matrix, filling the board.
  bool isShowingFullScreen() const;

  // The matrix of a text trimmed of white space at both ends, encoded as UTF-8 bytes at error
  // correction level "M". None for a blank text or one longer than kMaxEncodedBytes bytes.
  // Any text is safe here, embedded NUL characters and unpaired surrogates included.
  static std::optional<Matrix> makeMatrix(const QString& text);

 private:
  template <class T, class V>
  void change(T& field, V&& value);

  Defaults& defaults_;
  bool isShowing_ = false;
  QString content_;
  bool asLED_ = false;
  Placement placement_ = Placement::corner;

  mutable bool matrixComputed_ = false;
  mutable std::optional<Matrix> matrix_;
  mutable bool imageComputed_ = false;
  mutable QImage image_;
};

}  // namespace lumivane
