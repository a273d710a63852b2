#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace lumivane::testing {

// A home folder of the test's own: HOME and the XDG folders point into a fresh temporary
// folder, so nothing a test does can reach the user's real home. Restored afterwards.
class ScopedHomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    for (const char* folder : {"home", "home/.local/share", "home/.config", "home/.cache", "home/Downloads"}) {
      ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromUtf8(folder)));
    }
    set("HOME", home());
    set("XDG_DATA_HOME", home() + QStringLiteral("/.local/share"));
    set("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
    set("XDG_CACHE_HOME", home() + QStringLiteral("/.cache"));
  }

  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) {
        qputenv(name, *value);
      } else {
        qunsetenv(name);
      }
    }
  }

  QString home() const { return root_.path() + QStringLiteral("/home"); }
  QString dataHome() const { return home() + QStringLiteral("/.local/share"); }

 private:
  void set(const char* name, const QString& value) {
    saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    qputenv(name, value.toLocal8Bit());
  }

  QTemporaryDir root_;
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

}  // namespace lumivane::testing
