#pragma once

#include "audience/audience_feed_fixture.h"
#include "model/sign/sign_model.h"
#include "model/sign/transport.h"
#include "platform/defaults.h"
#include "surfaces/overlay_surface_window.h"
#include "surfaces/surface_dependencies.h"
#include "text/installed_fonts.h"

#include <memory>
#include <optional>
#include <vector>

namespace lumivane::testing {

// What became of the fake overlay windows, kept apart from them so that it outlives them.
struct OverlayWindowLog {
  int made = 0;
  int closed = 0;
};

// An overlay window that records what its surface asks of it; draw() runs a frame at once.
class FakeOverlayWindow final : public OverlaySurfaceWindow {
 public:
  FakeOverlayWindow(std::shared_ptr<OverlayWindowLog> log, ConnectedDisplay shownOn)
      : display(std::move(shownOn)), log_(std::move(log)) {
    ++log_->made;
  }
  ~FakeOverlayWindow() override { ++log_->closed; }

  QSizeF boardSize() const override { return size; }
  std::optional<double> screenFramesPerSecond() const override { return framesPerSecond; }
  void setConfiguration(BoardConfiguration configuration, bool forDraw) override {
    configurations.push_back(std::move(configuration));
    forDrawFlags.push_back(forDraw);
    running = false;  // a new configuration decides the pacing again
  }
  void runContinuously() override { running = true; }
  void draw() override {
    ++draws;
    if (beforeDraw) beforeDraw();
  }
  void orderFront() override { ++frontings; }

  const BoardConfiguration& last() const { return configurations.back(); }

  ConnectedDisplay display;
  QSizeF size{800, 400};
  std::optional<double> framesPerSecond = 60;
  std::vector<BoardConfiguration> configurations;
  std::vector<bool> forDrawFlags;
  bool running = false;
  int draws = 0;
  int frontings = 0;

 private:
  std::shared_ptr<OverlayWindowLog> log_;
};

// The comment feed of AudienceFeedTest with the other objects an overlay surface reads, and a
// media clock the test sets.
class OverlayTest : public AudienceFeedTest {
 protected:
  void SetUp() override {
    AudienceFeedTest::SetUp();
    defaults = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
    model = std::make_unique<SignModel>(*defaults);
    InstalledFonts::Options options;
    options.rootDirectory = path(QStringLiteral("fonts"));
    fonts = std::make_unique<InstalledFonts>(options);
    makeFeed();
  }

  CommentOverlayDependencies dependencies() {
    return {.feed = feed_.get(),
            .model = model.get(),
            .look = nullptr,
            .fontManager = fonts.get(),
            .transport = &transport};
  }

  std::shared_ptr<OverlayWindowLog> windowLog = std::make_shared<OverlayWindowLog>();
  std::unique_ptr<Defaults> defaults;
  std::unique_ptr<SignModel> model;
  std::unique_ptr<InstalledFonts> fonts;
  Transport transport;
  double mediaNow = 100;
};

}  // namespace lumivane::testing
