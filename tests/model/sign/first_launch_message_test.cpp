/*
 * Checks that seeding puts "Click Me!" on the board and starts it playing when no stored sign can
 * be decoded, and leaves a readable stored sign alone, even an empty one. Any stored text is
 * written before the model is made, and the seed runs after it. The tests then compare the model,
 * the stored state and the recorded edit reports.
 */
#include "model/sign/first_launch_message.h"

#include "sign_model_fixture.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

using FirstLaunchMessageTest = testing::SignModelTest;

TEST_F(FirstLaunchMessageTest, SeedsOnlyWhenNoStoredSignCanBeRead) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // none: the key is absent
    QString expectedMessage;
    bool expectedPlaying;
  };
  const Case cases[] = {
      {"nothing stored", std::nullopt, QStringLiteral("Click Me!"), true},
      {"undecodable bytes", std::string("{not json"), QStringLiteral("Click Me!"), true},
      {"a wrong type drops the record", std::string(R"({"banner":{"message":7}})"), QStringLiteral("Click Me!"), true},
      {"a sign the user left empty stays empty", std::string(R"({"banner":{"message":"","isPlaying":false}})"),
       QString(), false},
      {"a stored sign is left as it was", std::string(R"({"banner":{"message":"kept","isPlaying":false}})"),
       QStringLiteral("kept"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshDefaults();
    // With no value the key stays absent, which is a different path from bytes that are present
    // but fail to decode.
    if (c.stored) storeLiveState(*c.stored);
    SignModel& model = makeModel();

    seedFirstLaunchMessage(model, *defaults_);

    EXPECT_EQ(model.message(), c.expectedMessage);
    EXPECT_EQ(model.isPlaying(), c.expectedPlaying);
    // Whatever was there, a readable sign is stored afterwards, so the next launch keeps it.
    const std::optional<LiveState> after = stored();
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->banner.message, c.expectedMessage);
    EXPECT_EQ(after->banner.isPlaying, c.expectedPlaying);
  }
}

TEST_F(FirstLaunchMessageTest, TheSeedIsNoReportedEditAndRunsOnlyOnce) {
  SignModel& model = makeModel();

  seedFirstLaunchMessage(model, *defaults_);
  EXPECT_TRUE(reports_.empty());
  EXPECT_FALSE(model.suppressEditReports);
  EXPECT_EQ(model.draft(), QStringLiteral("Click Me!"));

  // The user clears the board; the next launch must not greet again.
  model.submit(QString());
  // A second model over the same defaults plays the part of the next launch. If the seed ran
  // again, the sign would be playing once more.
  SignModel& relaunched = makeModel();
  seedFirstLaunchMessage(relaunched, *defaults_);
  EXPECT_EQ(relaunched.message(), QStringLiteral("Click Me!"));  // submit of nothing keeps the message
  EXPECT_FALSE(relaunched.isPlaying());
}

TEST_F(FirstLaunchMessageTest, KeepsACallersSuppressionOfReports) {
  SignModel& model = makeModel();
  // The flag is already true on entry, so a seed that simply ended by setting it to false would
  // fail here.
  model.suppressEditReports = true;

  seedFirstLaunchMessage(model, *defaults_);

  EXPECT_TRUE(model.suppressEditReports);
}

}  // namespace
}  // namespace lumivane
