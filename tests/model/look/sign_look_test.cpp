/*
 * Checks how SignLook keeps the material style in a Defaults store. Construction reads the stored
 * name and falls back to component without writing, while setting a style signals the change and
 * stores its name. The tests look at both sides, the object and the store, through one key.
 */
#include "model/look/sign_look.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

namespace lumivane {
namespace {

class SignLookTest : public testing::TempDirTest {
 protected:
  // The base class is constructed before the members, so path() can be called here.
  Defaults defaults_{path(QStringLiteral("defaults.json"))};
  const QString key_ = QString::fromLatin1(SignLook::kDefaultsKey);
};

TEST_F(SignLookTest, RestoresOnlyAStoredStyleNameAndWritesNothing) {
  struct Case {
    const char* name;
    std::optional<Defaults::Value> stored;
    MaterialStyle expected;
  };
  const Case cases[] = {
      {"first launch", std::nullopt, MaterialStyle::component},
      {"nixie", QStringLiteral("nixie"), MaterialStyle::nixie},
      {"another capitalisation", QStringLiteral("Nixie"), MaterialStyle::component},
      {"no style", QStringLiteral("neon"), MaterialStyle::component},
      {"not a string", Defaults::Value{std::int64_t{3}}, MaterialStyle::component},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the key left by the previous row, so that first launch really starts without a value.
    defaults_.remove(key_);
    if (c.stored) defaults_.set(key_, *c.stored);
    // Created after the row's own write and before SignLook, so it counts just what the
    // constructor writes.
    QSignalSpy writes(&defaults_, &Defaults::valueChanged);
    SignLook look(defaults_);
    EXPECT_EQ(look.materialStyle(), c.expected);
    EXPECT_EQ(writes.count(), 0);
    EXPECT_EQ(defaults_.value(key_), c.stored);  // an unreadable value stays until replaced
  }
}

TEST_F(SignLookTest, SettingAStyleAnnouncesItAndStoresItsNameEvenWhenUnchanged) {
  SignLook look(defaults_);
  std::optional<MaterialStyle> styleSeenBeforeChange;
  // Reads the style from inside the signal, which shows that willChange is sent while the old
  // value is still in place.
  QObject::connect(&look, &SignLook::willChange, [&] { styleSeenBeforeChange = look.materialStyle(); });
  QSignalSpy changes(&look, &SignLook::didChange);

  look.setMaterialStyle(MaterialStyle::throughHole);
  EXPECT_EQ(styleSeenBeforeChange, MaterialStyle::component);
  EXPECT_EQ(defaults_.string(key_), "throughHole");

  // With the key gone, only a fresh write can bring the name back, so setting the same style again
  // must store it and emit didChange a second time.
  defaults_.remove(key_);
  look.setMaterialStyle(MaterialStyle::throughHole);
  EXPECT_EQ(defaults_.string(key_), "throughHole");
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(SignLook(defaults_).materialStyle(), MaterialStyle::throughHole);
}

}  // namespace
}  // namespace lumivane
