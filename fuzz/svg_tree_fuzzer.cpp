// The SVG element tree builder on any bytes. It never throws; whatever the parser makes of the
// input, every node it keeps stays within the tree limits, and a document that opens with a type
// declaration never yields elements. (libFuzzer's inputs stay below the document limit; the
// limit itself is a unit test.)
#include "fuzz_support.h"
#include "stickers/svg/sticker_svg_tree.h"

#include <string_view>

namespace {

using lumivane::StickerSVGNode;
using Builder = lumivane::StickerSVGTreeBuilder;

// Counts the nodes of a tree and checks each against the limits.
int checkedNodes(const StickerSVGNode& node, std::size_t depth) {
  if (depth > Builder::kMaxDepth) lumivane::fuzz::finding("a tree is deeper than its limit");
  if (node.text.size() > Builder::kMaxTextBytes) lumivane::fuzz::finding("a node's text passes its limit");
  if (node.name.size() > Builder::kMaxElementNameBytes) lumivane::fuzz::finding("an element name passes its limit");
  if (node.attributes.size() > Builder::kMaxAttributes) lumivane::fuzz::finding("an element has too many attributes");
  for (const auto& [name, value] : node.attributes) {
    if (name.size() > Builder::kMaxAttributeNameBytes || value.size() > Builder::kMaxAttributeValueBytes) {
      lumivane::fuzz::finding("an attribute passes its limit");
    }
  }
  int count = 1;
  for (const auto& child : node.children) count += checkedNodes(child, depth + 1);
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const Builder builder = Builder::parse(document);
  if (builder.root()) {
    if (checkedNodes(*builder.root(), 1) > Builder::kMaxElements)
      lumivane::fuzz::finding("a tree has too many elements");
  }
  for (const auto& open : builder.stack()) checkedNodes(open, 1);
  if (builder.stack().size() > Builder::kMaxDepth) lumivane::fuzz::finding("too many elements are open");
  if (!builder.failure() && !builder.root()) lumivane::fuzz::finding("a parse ends without a root or a failure");
  if (document.starts_with("<!DOCTYPE") && (!builder.failure() || builder.elements() != 0)) {
    lumivane::fuzz::finding("a document type declaration was accepted");
  }
  return 0;
}
