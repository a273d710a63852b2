// A settings file the application wrote in use (stored/defaults.json: messages sent from the LAN
// page, looks changed, three signs saved with Ctrl+S, then quit) reads back as it was, and its
// records write back byte for byte. Renaming a type, a field or an enumeration must leave what
// is on users' disks readable and unchanged.
#include "content/recent_messages.h"
#include "content/saved_sign.h"
#include "content/saved_signs.h"
#include "model/look/sign_look.h"
#include "model/sign/live_state.h"
#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace lumivane {
namespace {

const QString kStoredSettings = QStringLiteral(LUMIVANE_STORED_SETTINGS_DIR "/defaults.json");
const QString kOpenHours = QString::fromUtf8("Now open\n10:00 \u2013 19:00");
const QString kGreeting = QString::fromUtf8("Gr\u00fc\u00dfe aus K\u00f6ln \u2728");

class StoredSettingsTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const QString copy = path(QStringLiteral("defaults.json"));
    ASSERT_TRUE(QFile::copy(kStoredSettings, copy)) << kStoredSettings.toStdString();
    defaults = std::make_unique<Defaults>(copy);
  }

  QByteArray stored(const char* key) const { return defaults->bytes(QString::fromLatin1(key)).value_or(QByteArray()); }

  std::unique_ptr<Defaults> defaults;
};

TEST_F(StoredSettingsTest, TheStoresReadWhatTheApplicationWrote) {
  const SignModel model(*defaults);
  EXPECT_EQ(model.message(), kOpenHours);
  EXPECT_EQ(model.playbackMode(), PlaybackMode::still);
  EXPECT_EQ(model.textEffect(), TextEffect::blink);
  EXPECT_TRUE(model.isMirrored());
  EXPECT_EQ(SignLook(*defaults).materialStyle(), MaterialStyle::nixie);
  EXPECT_EQ(RecentMessages(*defaults).messages(),
            (QStringList{kOpenHours, QStringLiteral("Gate B5"), kGreeting, QStringLiteral("Back at 6:45"),
                         QStringLiteral("Open 24/7")}));

  const SavedSigns saved(*defaults);
  QStringList messages;
  for (const SavedSign& sign : saved.signs()) messages << sign.message;
  EXPECT_EQ(messages, (QStringList{kOpenHours, QStringLiteral("Gate B5"), kGreeting}));
  ASSERT_EQ(saved.signs().size(), 3U);
  EXPECT_EQ(saved.signs()[0].materialStyle, MaterialStyle::nixie);
  EXPECT_EQ(saved.signs()[1].materialStyle, MaterialStyle::classic);
  EXPECT_EQ(saved.signs()[1].scrollAxis, ScrollAxis::vertical);
}

TEST_F(StoredSettingsTest, RecordsWriteBackByteForByte) {
  const auto live = LiveState::load(*defaults);
  ASSERT_TRUE(live.has_value());
  EXPECT_EQ(live->encoded(), stored(LiveState::kDefaultsKey));

  const SavedSigns saved(*defaults);
  EXPECT_EQ(encodeSavedSigns(saved.signs()), stored(SavedSigns::kDefaultsKey));
}

}  // namespace
}  // namespace lumivane
