/*
 * Checks the decoding of one form component and the splitting of a whole form text into fields.
 */
#include "remote/http/form_encoding.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

// A component is decoded whole or left whole: in "a+%zz" the bad escape keeps even the plus sign.
TEST(DecodeFormComponentTest, DecodesPlusAndPercentOrKeepsTheText) {
  const struct {
    const char* encoded;
    const char* decoded;
  } cases[] = {
      {"a+b", "a b"}, {"%41", "A"},       {"%2B", "+"}, {"caf%C3%A9", "café"}, {"100%", "100%"}, {"a+%zz", "a+%zz"},
      {"%4", "%4"},   {"%FF+x", "%FF+x"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeFormComponent(QString::fromUtf8(c.encoded)), QString::fromUtf8(c.decoded)) << c.encoded;
  }
}

TEST(ParseFormEncodedTest, SplitsFieldsAndKeepsTheLastOfAName) {
  // "novalue" has no equals sign and gives no field. The split comes at the first equals sign,
  // before decoding, so "a%3Db=c" becomes "a=b=c".
  const FormFields fields = parseFormEncoded(QStringLiteral("mirror=0&mirror=1&&novalue&=empty&m=a%3Db=c&x="));
  const FormFields expected = {{QStringLiteral("mirror"), QStringLiteral("1")},
                               {QString(), QStringLiteral("empty")},
                               {QStringLiteral("m"), QStringLiteral("a=b=c")},
                               {QStringLiteral("x"), QString()}};
  EXPECT_EQ(fields, expected);
  EXPECT_TRUE(parseFormEncoded(QString()).empty());
}

}  // namespace
}  // namespace lumivane
