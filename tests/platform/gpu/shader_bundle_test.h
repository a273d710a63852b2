#pragma once

#include "platform/bundle.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <string>

namespace lumivane::testing {

// A bundle of the test's own: shaders are written into a temporary "shaders" folder, which
// the library finds through LUMIVANE_RESOURCE_DIR for the test's duration.
class ShaderBundleTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    hadResourceDir_ = qEnvironmentVariableIsSet(Bundle::kResourceDirVariable);
    previousResourceDir_ = qgetenv(Bundle::kResourceDirVariable);
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("shaders")));
    qputenv(Bundle::kResourceDirVariable, dir_.path().toLocal8Bit());
  }

  void TearDown() override {
    if (hadResourceDir_) {
      qputenv(Bundle::kResourceDirVariable, previousResourceDir_);
    } else {
      qunsetenv(Bundle::kResourceDirVariable);
    }
  }

  void writeShader(const QString& fileName, const std::string& source) {
    QFile file(path(QStringLiteral("shaders/") + fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(source.data(), static_cast<qint64>(source.size())), static_cast<qint64>(source.size()));
  }

 private:
  bool hadResourceDir_ = false;
  QByteArray previousResourceDir_;
};

}  // namespace lumivane::testing
