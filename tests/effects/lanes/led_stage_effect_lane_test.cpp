/*
 * Draws frames through one optional lane held by the fixture and checks which kind of lane a frame
 * gets, when its message is prepared again, how large the outputs are and which exception an
 * unusable frame raises. The effect decides the kind: the built-in show gets a fireworks lane, a
 * surround alone a cluster lane. lane_ carries state from one draw to the next, so the order of
 * draws matters, and tests reset it where they need a cold start. The failure tests call
 * renderStageEffectLane directly with a command buffer of their own.
 */
#include "stage_lane_test_support.h"

#include "objects/led_object_render_error.h"

#include <functional>

namespace lumivane {
namespace {

using testing::StageLaneTest;

// Setting the surround and leaving the other fields at their defaults is enough to get a cluster
// lane.
LEDStageEffect christmas() {
  LEDStageEffect effect;
  effect.surround = LEDStageEffect::Surround::christmas;
  return effect;
}

LEDStageEffect nagaokaWithAccent(std::uint32_t accent) {
  LEDStageEffect effect = LEDStageEffect::nagaoka();
  effect.accentRGB = accent;
  return effect;
}

TEST_F(StageLaneTest, FireworksEffectsShareALaneAndItsMessage) {
  draw(frameOf(LEDStageEffect::nagaoka(), 5));
  ASSERT_TRUE(lane_);
  ASSERT_EQ(lane_->kind(), LEDStageEffectLane::Kind::fireworks);
  // The pointer is kept to prove that the later accented draw uses the same source. It is not used
  // after the switch to a cluster lane, where the checks fetch the source anew.
  const LEDStageFireworksSource* fireworks = lane_->fireworksSource();
  const auto firstOutput = draw(frameOf(LEDStageEffect::nagaoka(), 6));

  // This third draw changes both time and accent, yet the count must stay at 1: neither belongs to
  // what the prepared message depends on.
  const auto accented = draw(frameOf(nagaokaWithAccent(0xFF0000), 7));
  EXPECT_EQ(lane_->fireworksSource(), fireworks);
  EXPECT_EQ(fireworks->preparationCount(), 1);
  EXPECT_EQ(accented.text, firstOutput.text) << "the canvas kept its size, so its textures stay";

  // A surround alone goes to a cluster lane; fireworks again make a fresh lane.
  draw(frameOf(christmas(), 1));
  EXPECT_EQ(lane_->kind(), LEDStageEffectLane::Kind::cluster);
  EXPECT_EQ(lane_->clusterSource()->preparationCount(), 1);
  draw(frameOf(LEDStageEffect::nagaoka(), 5));
  ASSERT_EQ(lane_->kind(), LEDStageEffectLane::Kind::fireworks);
  EXPECT_EQ(lane_->fireworksSource()->preparationCount(), 1);
}

TEST_F(StageLaneTest, MessageIsPreparedAgainOnlyWhenMessageFontOrColourChange) {
  struct Step {
    const char* name;
    std::function<void(LEDStageEffectLaneFrame&)> change;
    // True adds exactly one preparation to the count, false adds none.
    bool preparesAgain;
  };
  const std::vector<Step> steps = {
      {"same frame later", [](LEDStageEffectLaneFrame& f) { f.timeSeconds = 9; }, false},
      {"other effect of the same lane", [](LEDStageEffectLaneFrame& f) { f.effect.seed = 4; }, false},
      {"other colour",
       [](LEDStageEffectLaneFrame& f) {
         f.color = DanmakuColorMode::custom({9, 9, 9});
       },
       true},
      {"other message", [](LEDStageEffectLaneFrame& f) { f.message = QStringLiteral("HO"); }, true},
  };
  // Both lane kinds run the same steps, so the rule is held for the fireworks source and the
  // cluster source alike.
  for (LEDStageEffect effect : {LEDStageEffect::nagaoka(), christmas()}) {
    lane_.reset();
    const auto base = frameOf(effect, 5);
    draw(base);
    // The lambda captures the fixture and looks the source up on each call, because a lane has its
    // counter in a different source depending on its kind.
    const auto preparations = [this] {
      return lane_->kind() == LEDStageEffectLane::Kind::fireworks ? lane_->fireworksSource()->preparationCount()
                                                                  : lane_->clusterSource()->preparationCount();
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      // The counter runs on across steps, and the closing draw of the base frame can raise it as
      // well, so only the difference around the changed draw is compared.
      const int before = preparations();
      auto frame = base;
      step.change(frame);
      draw(frame);
      EXPECT_EQ(preparations(), before + (step.preparesAgain ? 1 : 0));
      draw(base);  // back to the first key
    }
  }
}

TEST_F(StageLaneTest, OutputsCoverTheCanvasRoundedUp) {
  auto frame = frameOf(LEDStageEffect::nagaoka(), 5);
  // 100.4 tells rounding up (101) from truncating or rounding to nearest (both 100), while the
  // whole height of 60 must not grow.
  frame.canvasPixels = QSizeF(100.4, 60);
  const auto output = draw(frame);
  EXPECT_EQ(output.text->width(), 101);
  EXPECT_EQ(output.ownership->height(), 60);
  EXPECT_EQ(output.ownership->pixelFormat(), gpu::PixelFormat::rgba16Float);
}

TEST_F(StageLaneTest, UnusableFramesFailAndLeaveTheLaneUsable) {
  // Each value stands for one exception type. Two types report invalidTime and two report
  // invalidCanvas, so the code alone would not show which stage refused the frame.
  enum class Expected { showTime, effectTime, fireworksCanvas, clusterCanvas, renderSource };
  struct Case {
    const char* name;
    LEDStageEffect effect;
    std::function<void(LEDStageEffectLaneFrame&)> change;
    Expected expected;
  };
  const std::vector<Case> cases = {
      {"fireworks at a negative time", LEDStageEffect::nagaoka(), [](auto& f) { f.timeSeconds = -0.5; },
       Expected::showTime},
      {"surround at a negative time", christmas(), [](auto& f) { f.timeSeconds = -0.5; }, Expected::effectTime},
      {"fireworks on a 1-pixel canvas", LEDStageEffect::nagaoka(), [](auto& f) { f.canvasPixels = QSizeF(1, 500); },
       Expected::fireworksCanvas},
      {"fireworks on too large a canvas", LEDStageEffect::nagaoka(),
       [](auto& f) { f.canvasPixels = QSizeF(16385, 10); }, Expected::fireworksCanvas},
      {"fireworks at pitch 0", LEDStageEffect::nagaoka(), [](auto& f) { f.ledPitchPixels = 0; },
       Expected::fireworksCanvas},
      {"surround on a 1-pixel canvas", christmas(), [](auto& f) { f.canvasPixels = QSizeF(1, 500); },
       Expected::clusterCanvas},
      {"surround of an empty message", christmas(), [](auto& f) { f.message.clear(); }, Expected::renderSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each bad frame meets an empty lane_, so no case can lean on a lane built by the one before.
    lane_.reset();
    auto frame = frameOf(c.effect, 5);
    c.change(frame);
    auto commandBuffer = device_->makeCommandBuffer();
    try {
      renderStageEffectLane(lane_, device_, frame, *commandBuffer);
      // Reached only when nothing was thrown. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "drew";
    } catch (const LEDFireworksShow::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::showTime);
      EXPECT_EQ(failure.code(), LEDFireworksShow::Failure::Code::invalidTime);
    } catch (const LEDStageEffect::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::effectTime);
      EXPECT_EQ(failure.code(), LEDStageEffect::Failure::Code::invalidTime);
    } catch (const LEDStageFireworksCompositor::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::fireworksCanvas);
      EXPECT_EQ(failure.code(), LEDStageFireworksCompositor::Failure::Code::invalidCanvas);
    } catch (const LEDGiftEffectBoardCompositor::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::clusterCanvas);
      EXPECT_EQ(failure.code(), LEDGiftEffectBoardCompositor::Failure::Code::invalidCanvas);
    } catch (const LEDObjectRenderError& error) {
      EXPECT_EQ(c.expected, Expected::renderSource);
      EXPECT_EQ(error.kind(), LEDObjectRenderError::Kind::invalidSource);
    }
    // The buffer is committed even after an exception, and waiting for it keeps this case's GPU
    // work from overlapping the good draw below.
    commandBuffer->commit();
    commandBuffer->waitUntilCompleted();
    // The next good frame draws through the same lane.
    const auto* kept = lane_ ? &*lane_ : nullptr;
    draw(frameOf(c.effect, 5));
    // If the failed frame left no lane there is no address to compare, and the successful draw is
    // the whole check.
    if (kept != nullptr) {
      EXPECT_EQ(&*lane_, kept);
    }
  }
}

TEST_F(StageLaneTest, MissingShaderFunctionsMakeNoLane) {
  // One function is left out per case. The fireworks lane needs its composite kernel and both
  // object functions, so it appears three times.
  const std::vector<std::pair<const char*, LEDStageEffect>> cases = {
      {"ledFireworksComposite", LEDStageEffect::nagaoka()},
      {"ledObjectFlagFragment", LEDStageEffect::nagaoka()},
      {"ledObjectCompositeVertex", LEDStageEffect::nagaoka()},
      {"giftEffectsLabComposite", christmas()},
  };
  for (const auto& [leftOut, effect] : cases) {
    SCOPED_TRACE(leftOut);
    makeBundle({QString::fromLatin1(leftOut)});
    lane_.reset();
    auto commandBuffer = device_->makeCommandBuffer();
    // As a std::string the name is compared by its text below; a const char* would be compared by
    // address.
    const std::string name = leftOut;
    try {
      renderStageEffectLane(lane_, device_, frameOf(effect, 5), *commandBuffer);
      ADD_FAILURE() << "drew";
    } catch (const LEDStageFireworksCompositor::Failure& failure) {
      EXPECT_EQ(name, "ledFireworksComposite");
      EXPECT_EQ(failure.code(), LEDStageFireworksCompositor::Failure::Code::missingKernel);
    } catch (const LEDGiftEffectBoardCompositor::Failure& failure) {
      EXPECT_EQ(name, "giftEffectsLabComposite");
      EXPECT_EQ(failure.code(), LEDGiftEffectBoardCompositor::Failure::Code::missingKernel);
    } catch (const LEDObjectRenderError& error) {
      // Both object functions fail with the same type and kind, so this handler accepts either
      // name.
      EXPECT_TRUE(name == "ledObjectFlagFragment" || name == "ledObjectCompositeVertex");
      EXPECT_EQ(error.kind(), LEDObjectRenderError::Kind::unavailableGPU);
    }
    // A lane that could not be built must leave the optional empty, not filled with something a
    // later draw would take for a working lane.
    EXPECT_FALSE(lane_);
  }
}

TEST_F(StageLaneTest, NoDeviceMakesNoLane) {
  // The buffer comes from the real device, so the null device argument is the only thing wrong
  // with this call.
  auto commandBuffer = device_->makeCommandBuffer();
  try {
    renderStageEffectLane(lane_, nullptr, frameOf(LEDStageEffect::nagaoka(), 5), *commandBuffer);
    ADD_FAILURE() << "drew";
  } catch (const LEDObjectRenderError& error) {
    EXPECT_EQ(error.kind(), LEDObjectRenderError::Kind::unavailableGPU);
  }
}

}  // namespace
}  // namespace lumivane
