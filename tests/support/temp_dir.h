#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumivane::testing {

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

}  // namespace lumivane::testing
