#include "stickers/svg/sticker_svg_tree.h"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace lumivane {
namespace {

static_assert(StickerSVGTreeBuilder::kMaxDocumentBytes <= static_cast<std::size_t>(INT_MAX),
              "expat takes a document's length as int");

struct ParserDeleter {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

struct ParseContext {
  XML_Parser parser = nullptr;
  StickerSVGTreeBuilder* builder = nullptr;
  // Expat may still deliver an event or two after a stop (the end of an empty element whose
  // start was refused); none of them may reach the builder.
  bool stopped = false;
};

StickerSVGParseError errorAt(XML_Parser parser, std::string message) {
  return {std::move(message), static_cast<long>(XML_GetCurrentLineNumber(parser)),
          static_cast<long>(XML_GetCurrentColumnNumber(parser))};
}

void stop(ParseContext& context) {
  context.stopped = true;
  XML_StopParser(context.parser, XML_FALSE);
}

void onStartElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& context = *static_cast<ParseContext*>(data);
  if (context.stopped) return;
  StickerSVGTreeBuilder::AttributeList list;
  for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) list.emplace_back(a[0], a[1]);
  if (!context.builder->startElement(name, list)) stop(context);
}

void onEndElement(void* data, const XML_Char*) {
  auto& context = *static_cast<ParseContext*>(data);
  if (!context.stopped) context.builder->endElement();
}

void onCharacters(void* data, const XML_Char* text, int length) {
  auto& context = *static_cast<ParseContext*>(data);
  if (!context.stopped && !context.builder->characters({text, static_cast<std::size_t>(length)})) stop(context);
}

// Entities can only be declared inside a document type declaration, so refusing the
// declaration as it opens leaves nothing to expand or fetch.
void onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& context = *static_cast<ParseContext*>(data);
  if (context.stopped) return;
  context.builder->parseErrorOccurred(errorAt(context.parser, "document type declarations are not allowed"));
  stop(context);
}

}  // namespace

StickerSVGTreeBuilder StickerSVGTreeBuilder::parse(std::string_view document) {
  StickerSVGTreeBuilder builder;
  if (document.size() > kMaxDocumentBytes) {
    builder.tooLarge();
    return builder;
  }
  std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate(nullptr));
  if (!parser) {
    builder.parseErrorOccurred({"out of memory", 0, 0});
    return builder;
  }
  ParseContext context{parser.get(), &builder};
  XML_SetUserData(parser.get(), &context);
  XML_SetElementHandler(parser.get(), onStartElement, onEndElement);
  XML_SetCharacterDataHandler(parser.get(), onCharacters);
  XML_SetStartDoctypeDeclHandler(parser.get(), onDoctype);
  // No external entity handler is installed and parameter entities are never parsed.
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);

  // The whole document at once: fed in pieces, expat would scan a token that spans them again
  // from its start with every piece, which grows with the square of the token's length.
  if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) != XML_STATUS_OK) {
    // A stop from a handler has already recorded why.
    if (XML_GetErrorCode(parser.get()) != XML_ERROR_ABORTED) {
      builder.parseErrorOccurred(errorAt(parser.get(), XML_ErrorString(XML_GetErrorCode(parser.get()))));
    }
  }
  return builder;
}

bool StickerSVGTreeBuilder::startElement(std::string_view name, const AttributeList& attributes) {
  ++elements_;
  if (elements_ > kMaxElements || stack_.size() >= kMaxDepth || failure_) return tooComplex();
  if (name.size() > kMaxElementNameBytes || attributes.size() > kMaxAttributes) return tooComplex();
  for (const auto& [key, value] : attributes) {
    if (key.size() > kMaxAttributeNameBytes || value.size() > kMaxAttributeValueBytes) return tooComplex();
  }
  std::map<std::string, std::string> map;
  for (const auto& [key, value] : attributes) map.insert_or_assign(std::string(key), std::string(value));
  stack_.push_back({std::string(name), std::move(map), {}, {}});
  return true;
}

bool StickerSVGTreeBuilder::characters(std::string_view text) {
  if (stack_.empty()) return true;
  auto& current = stack_.back().text;
  // Checked before appending, so a flood is never copied in.
  if (text.size() > kMaxTextBytes - std::min(current.size(), kMaxTextBytes)) return tooComplex();
  current.append(text);
  return true;
}

void StickerSVGTreeBuilder::endElement() {
  if (stack_.empty()) return;
  StickerSVGNode node = std::move(stack_.back());
  stack_.pop_back();
  if (stack_.empty()) {
    root_ = std::move(node);
  } else {
    stack_.back().children.push_back(std::move(node));
  }
}

void StickerSVGTreeBuilder::parseErrorOccurred(StickerSVGParseError error) {
  if (!failure_) failure_ = std::move(error);
}

bool StickerSVGTreeBuilder::failedTooComplex() const {
  const auto* error = failure_ ? std::get_if<StickerImportError>(&*failure_) : nullptr;
  return error != nullptr && error->kind == StickerImportError::Kind::tooComplex;
}

bool StickerSVGTreeBuilder::tooComplex() {
  failure_ = StickerImportError::tooComplex();
  return false;
}

void StickerSVGTreeBuilder::tooLarge() { failure_ = StickerImportError::tooLarge(); }

}  // namespace lumivane
