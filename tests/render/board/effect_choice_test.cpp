/*
 * Checks that the text effects and the bouncing balls act as one exclusive choice, although the
 * model holds the effect and BallField holds its own switch. apply writes to both objects and
 * current reads both back, so the tests look at the live objects as well as at the values stored
 * in the shared defaults_.
 */
#include "render/board/effect_choice.h"

#include "model/sign/sign_model_fixture.h"
#include "render/ball_field.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace lumivane {
namespace {

class EffectChoiceTest : public testing::SignModelTest {
 protected:
  void SetUp() override {
    SignModelTest::SetUp();
    makeModel();
    balls_ = std::make_unique<BallField>(*defaults_, std::make_unique<SeededBallRandomSource>(1));
  }

  void spawnBalls() { balls_->step({QSizeF(100, 60), 10, nullptr, {}}, 0.1); }
  // An absent value equals neither true nor false, so comparing with either one also proves that
  // the switch was written.
  std::optional<bool> storedSwitch() const { return defaults_->boolean(QString::fromLatin1(BallField::kEnabledKey)); }

  // As a member of the derived fixture this is destroyed before the base class's members, among
  // them the defaults_ it was built on.
  std::unique_ptr<BallField> balls_;
};

TEST_F(EffectChoiceTest, ListsTheTextEffectsThenTheBalls) {
  const auto choices = EffectChoice::allCases();
  const TextEffect effects[] = {TextEffect::none,  TextEffect::blink, TextEffect::fade,       TextEffect::spark,
                                TextEffect::flame, TextEffect::wave,  TextEffect::matrixRain, TextEffect::glitch};
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(choices[i], EffectChoice::text(effects[i])) << i;
  EXPECT_EQ(choices[8], EffectChoice::bouncingBalls());

  // Nine distinct entries need equality to tell the balls from each text effect, including none,
  // and a hash that agrees with that equality.
  const std::unordered_set<EffectChoice> distinct(choices.begin(), choices.end());
  EXPECT_EQ(distinct.size(), 9u);
  EXPECT_NE(EffectChoice::text(TextEffect::none), EffectChoice::bouncingBalls());
}

TEST_F(EffectChoiceTest, PickingTheBallsTurnsTheTextEffectOff) {
  model_->setTextEffect(TextEffect::flame);
  EXPECT_EQ(EffectChoice::current(*model_, *balls_), EffectChoice::text(TextEffect::flame));
  // Drops the report of the set-up edit, so the count below covers apply alone.
  reports_.clear();

  EffectChoice::apply(EffectChoice::bouncingBalls(), *model_, *balls_);
  EXPECT_EQ(model_->textEffect(), TextEffect::none);
  EXPECT_TRUE(balls_->enabled());
  EXPECT_EQ(storedSwitch(), true);
  EXPECT_EQ(EffectChoice::current(*model_, *balls_), EffectChoice::bouncingBalls());
  EXPECT_EQ(reports_.size(), 1u) << "the text effect's edit";
  EXPECT_EQ(stored()->banner.textEffect, TextEffect::none);

  // The balls must exist before the second apply, or a restart of the field would go unnoticed.
  spawnBalls();
  EffectChoice::apply(EffectChoice::bouncingBalls(), *model_, *balls_);
  EXPECT_EQ(balls_->balls().size(), 5u) << "picking the balls again keeps them";
}

TEST_F(EffectChoiceTest, PickingATextEffectTurnsTheBallsOff) {
  // The none case matters because choosing no text effect must also switch the balls off, even
  // though the model's effect does not change.
  for (TextEffect effect : {TextEffect::none, TextEffect::wave}) {
    EffectChoice::apply(EffectChoice::bouncingBalls(), *model_, *balls_);
    spawnBalls();
    ASSERT_FALSE(balls_->balls().empty());

    EffectChoice::apply(EffectChoice::text(effect), *model_, *balls_);
    EXPECT_FALSE(balls_->enabled());
    EXPECT_TRUE(balls_->balls().empty());
    EXPECT_EQ(storedSwitch(), false);
    EXPECT_EQ(model_->textEffect(), effect);
    EXPECT_EQ(stored()->banner.textEffect, effect);
    EXPECT_EQ(EffectChoice::current(*model_, *balls_), EffectChoice::text(effect));
  }
}

TEST_F(EffectChoiceTest, ChoiceComesBackFromTheStoredSwitch) {
  EffectChoice::apply(EffectChoice::bouncingBalls(), *model_, *balls_);
  // The new objects are read from defaults_ while the old ones still live, so the choice must have
  // been stored by apply itself and not on destruction.
  const BallField restarted(*defaults_);
  const SignModel restartedModel(*defaults_);
  EXPECT_EQ(EffectChoice::current(restartedModel, restarted), EffectChoice::bouncingBalls());
}

}  // namespace
}  // namespace lumivane
