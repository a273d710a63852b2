#include "remote/pages/html_escape.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(HtmlEscapeTest, ReplacesEachMarkupCharacterExactlyOnce) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"plain words", "plain words"},
      {"<b> & \"x\"", "&lt;b&gt; &amp; &quot;x&quot;"},
      // A typed entity shows as typed: its "&" is escaped, not kept as markup.
      {"&lt;", "&amp;lt;"},
      {"&amp;&quot;", "&amp;amp;&amp;quot;"},
      // Attribute values are double-quoted, so the apostrophe stays.
      {"it's", "it's"},
      {"a\nb", "a\nb"},
      {"🔥 <ok>", "🔥 &lt;ok&gt;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(htmlEscape(QString::fromUtf8(c.text)), QString::fromUtf8(c.escaped));
  }
}

}  // namespace
}  // namespace lumivane
