/*
 * Checks that three accessibility switches are stored in Defaults under keys of their own. The
 * kSwitches table pairs each key with its getter and setter, so one loop body serves every switch.
 * The fixture supplies the store, made on first use or replaced by freshDefaults, and the tests
 * build AccessibilitySettings on top of it.
 */
#include "platform/accessibility_settings.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace lumivane {
namespace {

class AccessibilitySettingsTest : public testing::TempDirTest {
 protected:
  Defaults& defaults() {
    if (!defaults_) freshDefaults();
    return *defaults_;
  }
  // Each store gets a new file name (d1.json, d2.json and so on), so nothing saved by an earlier
  // one is read back. The previous store is destroyed here, which ends any reference taken from
  // defaults() before.
  void freshDefaults() { defaults_ = std::make_unique<Defaults>(path(QStringLiteral("d%1.json").arg(++count_))); }

  int count_ = 0;
  std::unique_ptr<Defaults> defaults_;
};

struct Switch {
  const char* key;
  bool (AccessibilitySettings::*read)() const;
  void (AccessibilitySettings::*write)(bool);
};

const Switch kSwitches[] = {
    {AccessibilitySettings::kReduceMotionKey, &AccessibilitySettings::reduceMotion,
     &AccessibilitySettings::setReduceMotion},
    {AccessibilitySettings::kIncreaseContrastKey, &AccessibilitySettings::increaseContrast,
     &AccessibilitySettings::setIncreaseContrast},
    {AccessibilitySettings::kDimFlashingLightsKey, &AccessibilitySettings::dimFlashingLights,
     &AccessibilitySettings::setDimFlashingLights},
};

TEST_F(AccessibilitySettingsTest, EverySwitchIsOffAndUnwrittenUntilSet) {
  AccessibilitySettings settings(defaults());

  for (const Switch& item : kSwitches) {
    EXPECT_FALSE((settings.*item.read)()) << item.key;
    EXPECT_FALSE(defaults().containsStoredValue(QString::fromLatin1(item.key))) << item.key;
  }
}

TEST_F(AccessibilitySettingsTest, EverySwitchReadsItsOwnKeyOnly) {
  for (const Switch& stored : kSwitches) {
    freshDefaults();
    defaults().set(QString::fromLatin1(stored.key), true);

    AccessibilitySettings settings(defaults());

    for (const Switch& item : kSwitches) {
      // Compares the key pointers, not their text. That is enough because both come from
      // kSwitches, so the same entry gives the same pointer.
      EXPECT_EQ((settings.*item.read)(), item.key == stored.key) << "stored " << stored.key << ", read " << item.key;
    }
  }
}

TEST_F(AccessibilitySettingsTest, AStringIsNotAFlag) {
  // The text "true" is stored under the right key, so only its type can make the switch read as
  // off.
  defaults().set(QString::fromLatin1(AccessibilitySettings::kIncreaseContrastKey), QStringLiteral("true"));

  EXPECT_FALSE(AccessibilitySettings(defaults()).increaseContrast());
}

TEST_F(AccessibilitySettingsTest, EverySetAnnouncesAndWritesItsKey) {
  for (const Switch& item : kSwitches) {
    AccessibilitySettings settings(defaults());
    QSignalSpy before(&settings, &AccessibilitySettings::willChange);
    QSignalSpy after(&settings, &AccessibilitySettings::didChange);

    (settings.*item.write)(true);
    EXPECT_TRUE((settings.*item.read)()) << item.key;
    EXPECT_EQ(defaults().boolean(QString::fromLatin1(item.key)), true) << item.key;
    (settings.*item.write)(true);  // unchanged, still written and announced
    (settings.*item.write)(false);

    // Three writes (true, true again, false) give three signals of each kind, so the repeated
    // value was not filtered out.
    EXPECT_EQ(before.count(), 3) << item.key;
    EXPECT_EQ(after.count(), 3) << item.key;
    EXPECT_EQ(defaults().boolean(QString::fromLatin1(item.key)), false) << item.key;
    // A second object on the same store shows that the value came from the store and not from a
    // member of the first.
    const AccessibilitySettings reread(defaults());
    EXPECT_FALSE((reread.*item.read)()) << item.key;
  }
}

}  // namespace
}  // namespace lumivane
