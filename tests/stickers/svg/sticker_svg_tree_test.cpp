#include "stickers/svg/sticker_svg_tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace lumivane {
namespace {

using Builder = StickerSVGTreeBuilder;

std::string repeated(const std::string& piece, std::size_t times) {
  std::string result;
  for (std::size_t i = 0; i < times; ++i) result += piece;
  return result;
}

// "built", "too complex", "too large", or "parse error: <message>".
std::string outcome(const Builder& builder) {
  if (!builder.failure()) return builder.root() ? "built" : "no root";
  if (builder.failedTooComplex()) return "too complex";
  if (const auto* error = std::get_if<StickerImportError>(&*builder.failure())) {
    return error->kind == StickerImportError::Kind::tooLarge ? "too large" : "other import error";
  }
  return "parse error: " + std::get<StickerSVGParseError>(*builder.failure()).message;
}

// `count` attributes a0="" a1="" ... on one element.
std::string manyAttributes(std::size_t count) {
  std::string attributes;
  for (std::size_t i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"\"";
  return attributes;
}

// As many attributes a0="" a1="" ... as fit in `bytes`.
std::string attributesFilling(std::size_t bytes) {
  std::string attributes;
  for (std::size_t i = 0;; ++i) {
    const std::string next = " a" + std::to_string(i) + "=\"\"";
    if (attributes.size() + next.size() > bytes) return attributes;
    attributes += next;
  }
}

// A document of exactly `bytes` bytes: an element padded by a comment.
std::string documentOfSize(std::size_t bytes) {
  const std::string open = "<svg><!--", close = "--></svg>";
  return open + std::string(bytes - open.size() - close.size(), 'x') + close;
}

std::string nested(std::size_t depth) { return repeated("<g>", depth) + repeated("</g>", depth); }

TEST(StickerSVGTreeTest, BuildsTheElementTree) {
  const auto builder = Builder::parse(
      "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "viewBox=\"0 0 10 10\"><title> A &amp; B </title><path d=\"M0 0\"/>"
      "<use xlink:href=\"#p\"/>tail &#x263A;</svg>");
  ASSERT_EQ(outcome(builder), "built");
  const StickerSVGNode& svg = *builder.root();
  EXPECT_EQ(svg.name, "svg");
  EXPECT_EQ(svg.attributes.at("viewBox"), "0 0 10 10");
  ASSERT_EQ(svg.children.size(), 3u);
  EXPECT_EQ(svg.children[0].text, " A & B ");
  EXPECT_EQ(svg.children[1].attributes.at("d"), "M0 0");
  // No namespace processing: prefixed names stay as written.
  EXPECT_EQ(svg.children[2].attributes.at("xlink:href"), "#p");
  EXPECT_EQ(svg.text, "tail \u263A");
  EXPECT_EQ(builder.elements(), 4);
  EXPECT_TRUE(builder.stack().empty());
}

TEST(StickerSVGTreeTest, LimitsAtAndOnePast) {
  const std::string name256 = "a" + repeated("b", 255);
  struct Case {
    std::string document;
    const char* outcome;
  };
  const Case cases[] = {
      {"<svg>" + repeated("<g/>", 1023) + "</svg>", "built"},
      {"<svg>" + repeated("<g/>", 1024) + "</svg>", "too complex"},
      {nested(24), "built"},
      {nested(25), "too complex"},
      {"<svg d=\"" + repeated("x", 4096) + "\"/>", "built"},
      {"<svg d=\"" + repeated("x", 4097) + "\"/>", "too complex"},
      {"<svg d=\"" + repeated("\u00e9", 2048) + "\"/>", "built"},  // bytes, not characters
      {"<svg d=\"" + repeated("\u00e9", 2048) + "x\"/>", "too complex"},
      {"<svg " + name256 + "=\"1\"/>", "built"},
      {"<svg " + name256 + "b=\"1\"/>", "too complex"},
      {"<svg>" + repeated("x", 4096) + "</svg>", "built"},
      {"<svg>" + repeated("x", 4097) + "</svg>", "too complex"},
      {"<svg>" + repeated("\u00e9", 2048) + "<g/>x</svg>", "too complex"},  // text around children adds up
      {"<" + name256 + "/>", "built"},
      {"<" + name256 + "b/>", "too complex"},
      {"<svg" + manyAttributes(256) + "/>", "built"},
      {"<svg" + manyAttributes(257) + "/>", "too complex"},
      {documentOfSize(Builder::kMaxDocumentBytes), "built"},
      {documentOfSize(Builder::kMaxDocumentBytes + 1), "too large"},
      {"", "parse error: no element found"},
      {"<svg><g></svg>", "parse error: mismatched tag"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(outcome(Builder::parse(c.document)), c.outcome) << c.document.substr(0, 60);
  }
}

TEST(StickerSVGTreeTest, HugeTokensWithinTheDocumentLimitEndInALimitNotAParse) {
  // Tokens far longer than any limit: an attribute value, a run of attributes on one element,
  // character data, an element name. Each is refused by its limit, with the elements opened
  // before it still open, and nothing of it enters the tree.
  const std::size_t fill = 256 * 1024;
  const struct {
    std::string document;
    std::size_t open;
  } cases[] = {
      {"<svg><path d=\"" + std::string(fill, 'x') + "\"/></svg>", 1},
      {"<svg><path" + attributesFilling(fill) + "/></svg>", 1},
      {"<svg><text>" + std::string(fill, 'x') + "</text></svg>", 2},
      {"<svg><" + std::string(fill, 'g') + "/></svg>", 1},
  };
  for (const auto& c : cases) {
    const auto builder = Builder::parse(c.document);
    EXPECT_EQ(outcome(builder), "too complex") << c.document.substr(0, 40);
    EXPECT_FALSE(builder.root());
    ASSERT_EQ(builder.stack().size(), c.open) << c.document.substr(0, 40);
    EXPECT_TRUE(builder.stack()[0].children.empty());
    for (const auto& node : builder.stack()) EXPECT_LE(node.text.size(), Builder::kMaxTextBytes);
  }
}

TEST(StickerSVGTreeTest, AbortLeavesTheOpenElementsAndNoRoot) {
  // The refused element is empty; expat would still report its end, which must not close
  // the document element.
  const auto builder = Builder::parse("<svg><g/><path d=\"" + repeated("x", 4097) + "\"/></svg>");
  EXPECT_EQ(outcome(builder), "too complex");
  EXPECT_FALSE(builder.root());
  ASSERT_EQ(builder.stack().size(), 1u);
  EXPECT_EQ(builder.stack()[0].children.size(), 1u);
}

TEST(StickerSVGTreeTest, CallbackRules) {
  Builder builder;
  EXPECT_TRUE(builder.characters("ignored before the document element"));
  EXPECT_TRUE(builder.startElement("svg", {}));
  EXPECT_TRUE(builder.characters(repeated("x", 3000)));
  EXPECT_FALSE(builder.characters(repeated("x", 3000)));  // pieces of one text count together
  EXPECT_TRUE(builder.failedTooComplex());

  // The first parse error wins; a broken limit replaces it.
  Builder errors;
  errors.parseErrorOccurred({"first", 1, 1});
  errors.parseErrorOccurred({"second", 2, 2});
  EXPECT_EQ(outcome(errors), "parse error: first");
  EXPECT_FALSE(errors.startElement("svg", {}));  // no element starts after a failure
  EXPECT_EQ(outcome(errors), "too complex");

  Builder closed;
  EXPECT_TRUE(closed.startElement("svg", {}));
  closed.endElement();
  closed.parseErrorOccurred({"junk after document element", 1, 12});
  EXPECT_TRUE(closed.root());  // a document element that closed stays
  EXPECT_EQ(outcome(closed), "parse error: junk after document element");
}

TEST(StickerSVGTreeTest, RefusesDocumentTypesSoNoEntityIsExpandedOrRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString secretPath = dir.filePath("secret.txt");
  QFile secret(secretPath);
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("SECRET");
  secret.close();

  const std::string bomb =
      "<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
      "<svg>&d;&d;&d;&d;</svg>";
  const std::string external =
      "<!DOCTYPE svg [<!ENTITY x SYSTEM \"file://" + secretPath.toStdString() + "\">]><svg>&x;</svg>";
  const std::string parameter =
      "<!DOCTYPE svg [<!ENTITY % p SYSTEM \"file://" + secretPath.toStdString() + "\"> %p;]><svg/>";
  const std::string plain = "<!DOCTYPE svg><svg/>";
  for (const std::string& document : {bomb, external, parameter, plain}) {
    const auto builder = Builder::parse(document);
    EXPECT_EQ(outcome(builder), "parse error: document type declarations are not allowed") << document;
    EXPECT_EQ(builder.elements(), 0) << document;
    EXPECT_FALSE(builder.root());
  }
  // Without a declaration an entity reference is simply undefined.
  EXPECT_EQ(outcome(Builder::parse("<svg>&x;</svg>")), "parse error: undefined entity");
}

}  // namespace
}  // namespace lumivane
