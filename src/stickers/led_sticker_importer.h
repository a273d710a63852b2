#pragma once

#include "stickers/led_sticker_import_error.h"
#include "stickers/led_sticker_library_item.h"
#include "stickers/led_sticker_svg_tree.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// What an import offers before it is kept: the sticker and how people will see it named.
struct LEDStickerImportCandidate {
  LEDStickerDefinition definition;
  std::string displayName;
  std::optional<std::string> importedAt;

  friend bool operator==(const LEDStickerImportCandidate&, const LEDStickerImportCandidate&) = default;
};

// Something that turns a file of another format into a sticker. The conversion is not built
// yet; only the format's name is fixed.
class LEDStickerImporter {
 public:
  virtual ~LEDStickerImporter() = default;
  virtual std::string sourceFormat() const = 0;
};

// Imports (animated) SVG through the element tree of LEDStickerSVGTreeBuilder.
struct LEDStickerAnimatedSVGImporter final : LEDStickerImporter {
  using Node = LEDStickerSVGNode;
  using TreeBuilder = LEDStickerSVGTreeBuilder;

  std::string format = "svg";

  std::string sourceFormat() const override { return format; }
};

// The state of one import as a picker and preview would show it. Fields only: nothing runs an
// import yet.
struct LEDStickerImportController {
  struct Idle {
    friend bool operator==(const Idle&, const Idle&) = default;
  };
  struct Converting {
    friend bool operator==(const Converting&, const Converting&) = default;
  };
  using Phase = std::variant<Idle, Converting, LEDStickerImportCandidate, LEDStickerImportError>;

  Phase phase = Idle{};
  bool isFilePickerPresented = false;
  std::optional<QFuture<LEDStickerImportCandidate>> conversion;  // the running conversion
};

// The personal sticker library as it would be kept in one file. Fields only: nothing reads
// or writes the file yet.
struct LEDStickerLibraryStore {
  std::vector<LEDStickerLibraryItem> items;
  QString filePath;
};

}  // namespace lumivane
