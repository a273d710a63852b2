#pragma once

#include "stickers/catalog/sticker_import_error.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumivane {

// One element of an SVG document as the XML parser reports it, without namespace processing
// (a prefixed name stays "prefix:name").
struct StickerSVGNode {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<StickerSVGNode> children;  // in document order
  std::string text;                      // character data directly inside, whitespace kept

  friend bool operator==(const StickerSVGNode&, const StickerSVGNode&) = default;
};

// What the XML parser itself refused: malformed XML, or a document type declaration.
struct StickerSVGParseError {
  std::string message;
  long line = 0;
  long column = 0;

  friend bool operator==(const StickerSVGParseError&, const StickerSVGParseError&) = default;
};

// Builds the element tree of an SVG document from parser events, under hard limits so that a
// hostile file cannot take unbounded memory or stack in the conversion that walks the tree.
// Each event handler answers whether the parser should go on; false means stop now.
class StickerSVGTreeBuilder {
 public:
  using Failure = std::variant<StickerImportError, StickerSVGParseError>;
  // An element's attributes as the parser reports them, in document order.
  using AttributeList = std::vector<std::pair<std::string_view, std::string_view>>;

  // A whole document, in bytes; larger ones are refused as tooLarge before the parser sees a
  // byte. Everything the parser keeps while it reads (a token, the attributes of one start tag)
  // is bounded by it. A finished sticker is at most 96 KiB; its source may carry ten times
  // that in editor metadata and still import.
  static constexpr std::size_t kMaxDocumentBytes = 1024 * 1024;
  // A sticker needs tens of elements; a thousand leaves room for animation elements.
  static constexpr int kMaxElements = 1024;
  // Open elements, the document element counting as one; the tree is walked recursively.
  static constexpr std::size_t kMaxDepth = 24;
  // Attributes of one element; drawing elements carry a dozen or two.
  static constexpr std::size_t kMaxAttributes = 256;
  // Sizes in UTF-8 bytes.
  static constexpr std::size_t kMaxElementNameBytes = 256;
  static constexpr std::size_t kMaxAttributeNameBytes = 256;
  static constexpr std::size_t kMaxAttributeValueBytes = 4096;  // long path data fits
  static constexpr std::size_t kMaxTextBytes = 4096;

  // Parses a whole document with expat, in one pass over its bytes (a token is scanned once,
  // however long), and returns the builder as the parser left it. A document type declaration
  // is refused as a parse error the moment it starts, so no entity is ever declared, expanded
  // or fetched: neither internal ones (entity bombs) nor external ones (local files, URLs).
  // Predefined entities and character references still read.
  static StickerSVGTreeBuilder parse(std::string_view document);

  // The handlers, one per parser event. The attributes are checked against the limits before
  // any of them is copied.
  bool startElement(std::string_view name, const AttributeList& attributes);
  bool characters(std::string_view text);
  void endElement();
  // Recorded unless a failure is already recorded: the first error wins.
  void parseErrorOccurred(StickerSVGParseError error);

  // The finished document element; none until it closes.
  const std::optional<StickerSVGNode>& root() const { return root_; }
  // A document that parsed within the limits has a root and no failure.
  const std::optional<Failure>& failure() const { return failure_; }
  int elements() const { return elements_; }
  // The open elements, innermost last.
  const std::vector<StickerSVGNode>& stack() const { return stack_; }

  bool failedTooComplex() const;

 private:
  // Records tooComplex over any earlier failure; the caller then stops the parser.
  bool tooComplex();
  // Records tooLarge; nothing was parsed.
  void tooLarge();

  std::vector<StickerSVGNode> stack_;
  std::optional<StickerSVGNode> root_;
  int elements_ = 0;
  std::optional<Failure> failure_;
};

}  // namespace lumivane
