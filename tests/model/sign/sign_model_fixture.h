#pragma once

#include "model/sign/danmaku_model.h"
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
    defaults_->set(DanmakuLiveState::kDefaultsKey, QByteArray::fromStdString(json));
  }

  DanmakuModel& makeModel() {
    model_ = std::make_unique<DanmakuModel>(*defaults_);
    model_->onContentEdit = [this](const DanmakuBannerSnapshot& previous, DanmakuEditField field) {
      reports_.emplace_back(previous, field);
    };
    return *model_;
  }

  std::optional<DanmakuLiveState> stored() const { return DanmakuLiveState::load(*defaults_); }
  std::vector<DanmakuEditField> reportedFields() const {
    std::vector<DanmakuEditField> fields;
    for (const auto& [snapshot, field] : reports_) fields.push_back(field);
    return fields;
  }

  int defaultsCount_ = 0;
  QString defaultsPath_;
  std::unique_ptr<Defaults> defaults_;
  std::unique_ptr<DanmakuModel> model_;
  std::vector<std::pair<DanmakuBannerSnapshot, DanmakuEditField>> reports_;
};

}  // namespace lumivane::testing
