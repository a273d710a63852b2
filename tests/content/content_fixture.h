#pragma once

#include "model/look/sign_look.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <memory>
#include <string>

namespace lumivane::testing {

// A settings file of its own with the shared objects a content store works against: the sign
// model, the look store and the transport.
class ContentTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    freshDefaults();
  }

  // A new, empty settings file and new shared objects (table cases start each from one).
  void freshDefaults() {
    look_.reset();
    model_.reset();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults-%1.json").arg(++defaultsCount_)));
    model_ = std::make_unique<SignModel>(*defaults_);
    look_ = std::make_unique<SignLook>(*defaults_);
  }

  void storeBytes(const char* key, const std::string& bytes) {
    defaults_->set(QString::fromLatin1(key), QByteArray::fromStdString(bytes));
  }
  std::string storedBytes(const char* key) const {
    return defaults_->bytes(QString::fromLatin1(key)).value_or(QByteArray("<missing>")).toStdString();
  }

  int defaultsCount_ = 0;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::unique_ptr<SignLook> look_;
  Transport transport_;
};

}  // namespace lumivane::testing
