#pragma once

#include "model/sign/sign_model.h"
#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <memory>
#include <utility>
#include <vector>

namespace lumivane::testing {

// A sign model over a settings file of its own, recording the edits it reports.
class SignModelTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    freshDefaults();
  }

  // A new, empty settings file (table-driven tests start each case from one).
  void freshDefaults() {
    model_.reset();
    reports_.clear();
    defaultsPath_ = path(QStringLiteral("defaults-%1.json").arg(++defaultsCount_));
    defaults_ = std::make_unique<Defaults>(defaultsPath_);
  }

  // Stores a live state record as the previous run would have left it.
  void storeLiveState(const std::string& json) {
    defaults_->set(LiveState::kDefaultsKey, QByteArray::fromStdString(json));
  }

  SignModel& makeModel() {
    model_ = std::make_unique<SignModel>(*defaults_);
    model_->onContentEdit = [this](const BannerSnapshot& previous, EditField field) {
      reports_.emplace_back(previous, field);
    };
    return *model_;
  }

  std::optional<LiveState> stored() const { return LiveState::load(*defaults_); }
  std::vector<EditField> reportedFields() const {
    std::vector<EditField> fields;
    for (const auto& [snapshot, field] : reports_) fields.push_back(field);
    return fields;
  }

  int defaultsCount_ = 0;
  QString defaultsPath_;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<SignModel> model_;
  std::vector<std::pair<BannerSnapshot, EditField>> reports_;
};

}  // namespace lumivane::testing
