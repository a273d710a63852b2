/*
 * Exercises renderStageEffectLane over a sequence of frames: a lane is made on first use, kept
 * while the effect needs the same kind and replaced when the kind changes. Preparation counters
 * and texture pointers show what was reused, and exception types show which stage refused a frame.
 * The fixture supplies the device, the shader bundle and lane_, which lives on between draws
 * within a test. A test that needs a fresh lane therefore resets lane_ before drawing.
 */
#include "stage_lane_test_support.h"

#include "objects/object_render_error.h"

#include <functional>

namespace lumivane {
namespace {

using testing::StageLaneTest;

StageEffect christmas() {
  StageEffect effect;
  effect.surround = StageEffect::Surround::christmas;
  return effect;
}

// Only the accent differs from the built-in effect, so the frame still asks for a fireworks lane
// with the same message.
StageEffect nagaokaWithAccent(std::uint32_t accent) {
  StageEffect effect = StageEffect::nagaoka();
  effect.accentRGB = accent;
  return effect;
}

TEST_F(StageLaneTest, FireworksEffectsShareALaneAndItsMessage) {
  draw(frameOf(StageEffect::nagaoka(), 5));
  ASSERT_TRUE(lane_);
  ASSERT_EQ(lane_->kind(), StageEffectLane::Kind::fireworks);
  const StageFireworksSource* fireworks = lane_->fireworksSource();
  // Drawn one second after the first frame; its text texture is the reference for the accented
  // draw.
  const auto firstOutput = draw(frameOf(StageEffect::nagaoka(), 6));

  const auto accented = draw(frameOf(nagaokaWithAccent(0xFF0000), 7));
  EXPECT_EQ(lane_->fireworksSource(), fireworks);
  EXPECT_EQ(fireworks->preparationCount(), 1);
  // Equal pointers mean the texture object itself was reused. Its content may differ, so this says
  // nothing about the pixels.
  EXPECT_EQ(accented.text, firstOutput.text) << "the canvas kept its size, so its textures stay";

  // A surround alone goes to a cluster lane; fireworks again make a fresh lane.
  draw(frameOf(christmas(), 1));
  EXPECT_EQ(lane_->kind(), StageEffectLane::Kind::cluster);
  EXPECT_EQ(lane_->clusterSource()->preparationCount(), 1);
  draw(frameOf(StageEffect::nagaoka(), 5));
  ASSERT_EQ(lane_->kind(), StageEffectLane::Kind::fireworks);
  EXPECT_EQ(lane_->fireworksSource()->preparationCount(), 1);
}

TEST_F(StageLaneTest, MessageIsPreparedAgainOnlyWhenMessageFontOrColourChange) {
  // A step alters one field of a copy of the base frame, so a changed count can be traced to that
  // field alone.
  struct Step {
    const char* name;
    std::function<void(StageEffectLaneFrame&)> change;
    bool preparesAgain;
  };
  const std::vector<Step> steps = {
      {"same frame later", [](StageEffectLaneFrame& f) { f.timeSeconds = 9; }, false},
      {"other effect of the same lane", [](StageEffectLaneFrame& f) { f.effect.seed = 4; }, false},
      {"other colour",
       [](StageEffectLaneFrame& f) {
         f.color = ColorMode::custom({9, 9, 9});
       },
       true},
      {"other message", [](StageEffectLaneFrame& f) { f.message = QStringLiteral("HO"); }, true},
  };
  for (StageEffect effect : {StageEffect::nagaoka(), christmas()}) {
    // Starting without a lane gives each effect its own source and counter.
    lane_.reset();
    const auto base = frameOf(effect, 5);
    draw(base);
    const auto preparations = [this] {
      return lane_->kind() == StageEffectLane::Kind::fireworks ? lane_->fireworksSource()->preparationCount()
                                                               : lane_->clusterSource()->preparationCount();
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      const int before = preparations();
      auto frame = base;
      step.change(frame);
      draw(frame);
      // For example, the time step leaves the count as it was, while the colour step must raise it
      // by exactly one, not merely by some amount.
      EXPECT_EQ(preparations(), before + (step.preparesAgain ? 1 : 0));
      // Without this draw the message step would follow the custom colour, and two parts of the
      // key would change at once.
      draw(base);  // back to the first key
    }
  }
}

TEST_F(StageLaneTest, OutputsCoverTheCanvasRoundedUp) {
  auto frame = frameOf(StageEffect::nagaoka(), 5);
  // The fractional width needs a 101st column to cover its last 0.4 pixel; the height is already
  // whole.
  frame.canvasPixels = QSizeF(100.4, 60);
  const auto output = draw(frame);
  EXPECT_EQ(output.text->width(), 101);
  EXPECT_EQ(output.ownership->height(), 60);
  EXPECT_EQ(output.ownership->pixelFormat(), gpu::PixelFormat::rgba16Float);
}

TEST_F(StageLaneTest, UnusableFramesFailAndLeaveTheLaneUsable) {
  // The check in each handler ties the exception type to the case, so an error of the right sort
  // from the wrong stage still fails.
  enum class Expected { showTime, effectTime, fireworksCanvas, clusterCanvas, renderSource };
  struct Case {
    const char* name;
    StageEffect effect;
    std::function<void(StageEffectLaneFrame&)> change;
    Expected expected;
  };
  // The same bad input is refused in different places: a negative time by the show for fireworks
  // but by the effect for a surround, and a 1-pixel width by the compositor of the lane concerned.
  // A pitch of 0 is reported as an invalid canvas too.
  const std::vector<Case> cases = {
      {"fireworks at a negative time", StageEffect::nagaoka(), [](auto& f) { f.timeSeconds = -0.5; },
       Expected::showTime},
      {"surround at a negative time", christmas(), [](auto& f) { f.timeSeconds = -0.5; }, Expected::effectTime},
      {"fireworks on a 1-pixel canvas", StageEffect::nagaoka(), [](auto& f) { f.canvasPixels = QSizeF(1, 500); },
       Expected::fireworksCanvas},
      {"fireworks on too large a canvas", StageEffect::nagaoka(), [](auto& f) { f.canvasPixels = QSizeF(16385, 10); },
       Expected::fireworksCanvas},
      {"fireworks at pitch 0", StageEffect::nagaoka(), [](auto& f) { f.ledPitchPixels = 0; },
       Expected::fireworksCanvas},
      {"surround on a 1-pixel canvas", christmas(), [](auto& f) { f.canvasPixels = QSizeF(1, 500); },
       Expected::clusterCanvas},
      {"surround of an empty message", christmas(), [](auto& f) { f.message.clear(); }, Expected::renderSource},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lane_.reset();
    auto frame = frameOf(c.effect, 5);
    c.change(frame);
    // Each case gets its own buffer, because a committed one cannot take further work.
    auto commandBuffer = device_->makeCommandBuffer();
    try {
      renderStageEffectLane(lane_, device_, frame, *commandBuffer);
      ADD_FAILURE() << "drew";
    } catch (const FireworksShow::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::showTime);
      EXPECT_EQ(failure.code(), FireworksShow::Failure::Code::invalidTime);
    } catch (const StageEffect::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::effectTime);
      EXPECT_EQ(failure.code(), StageEffect::Failure::Code::invalidTime);
    } catch (const StageFireworksCompositor::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::fireworksCanvas);
      EXPECT_EQ(failure.code(), StageFireworksCompositor::Failure::Code::invalidCanvas);
    } catch (const GiftEffectBoardCompositor::Failure& failure) {
      EXPECT_EQ(c.expected, Expected::clusterCanvas);
      EXPECT_EQ(failure.code(), GiftEffectBoardCompositor::Failure::Code::invalidCanvas);
    } catch (const ObjectRenderError& error) {
      EXPECT_EQ(c.expected, Expected::renderSource);
      EXPECT_EQ(error.kind(), ObjectRenderError::Kind::invalidSource);
    }
    // This runs whether or not the call threw, so anything encoded before the exception is
    // finished before the next frame is drawn.
    commandBuffer->commit();
    commandBuffer->waitUntilCompleted();
    // The next good frame draws through the same lane.
    const auto* kept = lane_ ? &*lane_ : nullptr;
    // The effect stays the same while time, canvas, pitch and message return to usable values, so
    // the lane kind does not change.
    draw(frameOf(c.effect, 5));
    // A frame may be refused before a lane exists, so the address is compared only if there was
    // one.
    if (kept != nullptr) {
      EXPECT_EQ(&*lane_, kept);
    }
  }
}

TEST_F(StageLaneTest, MissingShaderFunctionsMakeNoLane) {
  // The surround needs just one case here, its composite kernel; the other three names belong to
  // the fireworks lane.
  const std::vector<std::pair<const char*, StageEffect>> cases = {
      {"ledFireworksComposite", StageEffect::nagaoka()},
      {"ledObjectFlagFragment", StageEffect::nagaoka()},
      {"ledObjectCompositeVertex", StageEffect::nagaoka()},
      {"giftEffectsLabComposite", christmas()},
  };
  for (const auto& [leftOut, effect] : cases) {
    SCOPED_TRACE(leftOut);
    // The bundle is rebuilt in each round with a single function left out, so the gap from the
    // round before does not carry over.
    makeBundle({QString::fromLatin1(leftOut)});
    lane_.reset();
    auto commandBuffer = device_->makeCommandBuffer();
    // The handlers compare this name with string literals, which needs text comparison rather than
    // the pointer comparison a const char* would give.
    const std::string name = leftOut;
    try {
      renderStageEffectLane(lane_, device_, frameOf(effect, 5), *commandBuffer);
      ADD_FAILURE() << "drew";
    } catch (const StageFireworksCompositor::Failure& failure) {
      EXPECT_EQ(name, "ledFireworksComposite");
      EXPECT_EQ(failure.code(), StageFireworksCompositor::Failure::Code::missingKernel);
    } catch (const GiftEffectBoardCompositor::Failure& failure) {
      EXPECT_EQ(name, "giftEffectsLabComposite");
      EXPECT_EQ(failure.code(), GiftEffectBoardCompositor::Failure::Code::missingKernel);
    } catch (const ObjectRenderError& error) {
      EXPECT_TRUE(name == "ledObjectFlagFragment" || name == "ledObjectCompositeVertex");
      // The object functions report a missing shader as an unavailable GPU, the same kind that a
      // null device gives in the next test.
      EXPECT_EQ(error.kind(), ObjectRenderError::Kind::unavailableGPU);
    }
    // Checked after the handlers, so it holds for each missing function whichever exception
    // reported it.
    EXPECT_FALSE(lane_);
  }
}

TEST_F(StageLaneTest, NoDeviceMakesNoLane) {
  auto commandBuffer = device_->makeCommandBuffer();
  try {
    // The frame is a usable one and the buffer is real, which leaves the null device as the only
    // reason to fail.
    renderStageEffectLane(lane_, nullptr, frameOf(StageEffect::nagaoka(), 5), *commandBuffer);
    ADD_FAILURE() << "drew";
  } catch (const ObjectRenderError& error) {
    EXPECT_EQ(error.kind(), ObjectRenderError::Kind::unavailableGPU);
  }
}

}  // namespace
}  // namespace lumivane
