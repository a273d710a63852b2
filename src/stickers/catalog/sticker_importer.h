#pragma once

#include "stickers/catalog/sticker_import_error.h"
#include "stickers/catalog/sticker_library_item.h"
#include "stickers/svg/sticker_svg_tree.h"

#include <QFuture>
#include <QString>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace lumivane {

// What an import offers before it is kept: the sticker and how people will see it named.
struct StickerImportCandidate {
  StickerDefinition definition;
  std::string displayName;
  std::optional<std::string> importedAt;

  friend bool operator==(const StickerImportCandidate&, const StickerImportCandidate&) = default;
};

// Something that turns a file of another format into a sticker. The conversion is not built
// yet; only the format's name is fixed.
class StickerImporter {
 public:
  virtual ~StickerImporter() = default;
  virtual std::string sourceFormat() const = 0;
};

// Imports (animated) SVG through the element tree of StickerSVGTreeBuilder.
struct StickerAnimatedSVGImporter final : StickerImporter {
  using Node = StickerSVGNode;
  using TreeBuilder = StickerSVGTreeBuilder;

  std::string format = "svg";

  std::string sourceFormat() const override { return format; }
};

// The state of one import as a picker and preview would show it. Fields only: nothing runs an
// import yet.
struct StickerImportController {
  struct Idle {
    friend bool operator==(const Idle&, const Idle&) = default;
  };
  struct Converting {
    friend bool operator==(const Converting&, const Converting&) = default;
  };
  using Phase = std::variant<Idle, Converting, StickerImportCandidate, StickerImportError>;

  Phase phase = Idle{};
  bool isFilePickerPresented = false;
  std::optional<QFuture<StickerImportCandidate>> conversion;  // the running conversion
};

// The personal sticker library as it would be kept in one file. Fields only: nothing reads
// or writes the file yet.
struct StickerLibraryStore {
  std::vector<StickerLibraryItem> items;
  QString filePath;
};

}  // namespace lumivane
