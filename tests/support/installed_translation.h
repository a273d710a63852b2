#pragma once

// The application's translation into one language, installed for as long as an object of this
// class lives, as `main` installs the desktop's language at start (without its layout direction
// surviving the object).

#include "platform/bundle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace lumivane::testing {

class InstalledTranslation {
 public:
  explicit InstalledTranslation(const char* language) {
    loaded_ = translator_.load(QLocale(QString::fromLatin1(language)), QStringLiteral("lumivane"), QStringLiteral("_"),
                               Bundle::resourceDirectory() + QStringLiteral("/translations"));
    EXPECT_TRUE(loaded_) << "no translation into " << language;
    if (loaded_) QCoreApplication::installTranslator(&translator_);
  }
  ~InstalledTranslation() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  InstalledTranslation(const InstalledTranslation&) = delete;
  InstalledTranslation& operator=(const InstalledTranslation&) = delete;

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace lumivane::testing
