#include "remote/lan_base_url.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(LANBaseURLTest, NamesTheHostOnTheLocalNetwork) {
  const struct {
    const char* host;
    const char* url;
  } cases[] = {
      {"studio", "http://studio.local:7878"},
      {"studio.local", "http://studio.local:7878"},
      {"", "http://localhost:7878"},
      {"localhost", "http://localhost:7878"},
      {"localhost.localdomain", "http://localhost:7878"},
      // A name with a domain part is reached by its first label.
      {"studio.example.lan", "http://studio.local:7878"},
      {"Studio.corp.example.com", "http://Studio.local:7878"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lanBaseURL(QString::fromUtf8(c.host)), QString::fromUtf8(c.url)) << c.host;
  }
}

}  // namespace
}  // namespace lumivane
