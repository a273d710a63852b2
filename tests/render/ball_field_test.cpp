/*
 * Pins down the ball simulation and its drawing with hand-worked numbers. The step tests give
 * BallField a scripted or seeded random source, call step with a board (size, pitch, optional text
 * mask and its origin) and then compare positions, velocities and trails. A step first spawns
 * missing balls, up to five, and then moves them, so a test that wants a single ball must keep the
 * script's fallback spot covered with text. The hitsText and rasterize tests call those static
 * functions directly. The on/off switch lives in the Defaults object and so outlasts the field
 * that set it.
 */
#include "render/ball_field.h"

#include "platform/defaults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <QRect>

#include <deque>
#include <limits>
#include <numbers>

namespace lumivane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;

// Hands out the numbers it is given, in order, recording each request; once they run out it
// answers the low end of every range.
class ScriptedRandomSource final : public BallRandomSource {
 public:
  struct Request {
    bool closed;
    double lo, hi;
    friend bool operator==(const Request&, const Request&) = default;
  };

  // The requests vector is borrowed: it must outlive the field that owns this source. With a null
  // pointer nothing is recorded.
  explicit ScriptedRandomSource(std::deque<double> values, std::vector<Request>* requests = nullptr)
      : values_(std::move(values)), requests_(requests) {}

  double closed(double lo, double hi) override { return next(true, lo, hi); }
  double halfOpen(double lo, double hi) override { return next(false, lo, hi); }

 private:
  // Scripted values are returned without a check against lo and hi. Once they run out, a spawn
  // gets the spot (radius, radius), angle 0 and factor 0.8.
  double next(bool closed, double lo, double hi) {
    if (requests_) requests_->push_back({closed, lo, hi});
    if (values_.empty()) return lo;
    const double value = values_.front();
    values_.pop_front();
    return value;
  }

  std::deque<double> values_;
  std::vector<Request>* requests_;
};

// One spot, angle and speed factor per ball.
std::deque<double> spawnScript(std::initializer_list<std::array<double, 4>> balls) {
  std::deque<double> values;
  // The field draws x, y, angle and factor in this order. A spot refused because of text uses up
  // two values only, which would shift the rest of the script.
  for (const auto& b : balls) values.insert(values.end(), b.begin(), b.end());
  return values;
}

// A mask of `size` pixels, lit (alpha 255) inside `lit`, with `padding` spare bytes per row.
std::shared_ptr<const TextMask> maskLitIn(QSize size, QRect lit, int padding = 0) {
  TextMask mask;
  mask.size = size;
  mask.bytesPerRow = 4 * size.width() + padding;
  mask.pixels = QByteArray(int(mask.bytesPerRow * size.height()), '\0');
  // QRect::bottom() and right() name the last row and column inside, hence <=: QRect(0, 0, 40, 30)
  // lights rows 0 to 29 and columns 0 to 39.
  for (int row = lit.top(); row <= lit.bottom(); ++row) {
    for (int column = lit.left(); column <= lit.right(); ++column) {
      mask.pixels[int(row * mask.bytesPerRow + column * 4 + 3)] = char(255);
    }
  }
  return std::make_shared<const TextMask>(std::move(mask));
}

BallField::Board board(QSizeF size, double pitch, std::shared_ptr<const TextMask> mask = nullptr, QPointF origin = {}) {
  return {size, pitch, std::move(mask), origin};
}

// The tolerance absorbs trigonometric rounding: cos(pi / 2) is about 6e-17 in double, so a ball
// sent straight down still has a tiny x velocity.
void expectPoint(QPointF actual, QPointF expected, const std::string& what) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

class BallFieldTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    defaults_ = std::make_unique<Defaults>(path(QStringLiteral("defaults.json")));
  }

  // A field is off when nothing is stored, and an off field ignores step. Switching it on also
  // writes to defaults_, so a later field in the same test would start enabled.
  std::unique_ptr<BallField> enabledField(std::unique_ptr<BallRandomSource> random) {
    auto field = std::make_unique<BallField>(*defaults_, std::move(random));
    field->setEnabled(true);
    return field;
  }
  std::unique_ptr<BallField> scriptedField(std::deque<double> values,
                                           std::vector<ScriptedRandomSource::Request>* requests = nullptr) {
    return enabledField(std::make_unique<ScriptedRandomSource>(std::move(values), requests));
  }

  std::unique_ptr<Defaults> defaults_;
};

// Field 100 × 60 at pitch 10: radius 11, base speed 90 points per second.
TEST_F(BallFieldTest, FirstStepSpawnsFiveBallsFromTheRandomSourceThenMovesThem) {
  std::vector<ScriptedRandomSource::Request> requests;
  auto field = scriptedField(
      spawnScript({{50, 30, 0, 1}, {20, 20, kPi / 2, 0.8}, {80, 40, kPi, 1.2}, {11, 49, 0, 1}, {89, 11, 0, 0.8}}),
      &requests);
  field->step(board({100, 60}, 10), 0.1);

  using R = ScriptedRandomSource::Request;
  // Spots stay one radius from the walls: x from 11 to 100 - 11 = 89, y from 11 to 60 - 11 = 49.
  // The angle is half-open because 2 * pi would repeat 0. Twenty requests for five balls also show
  // that moving them draws nothing.
  const std::vector<R> perBall = {{true, 11, 89}, {true, 11, 49}, {false, 0, 2 * kPi}, {true, 0.8, 1.2}};
  ASSERT_EQ(requests.size(), 20u);
  for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i], perBall[i % 4]) << i;

  struct Expected {
    QPointF position, velocity;
  };
  // Each ball moves by velocity * 0.1 s: the first by 9 to 59, the second by 90 * 0.8 * 0.1 = 7.2
  // to 27.2, the third by 10.8 to 69.2. y grows downward, so angle pi / 2 heads for the bottom.
  const Expected expected[] = {
      {{59, 30}, {90, 0}}, {{20, 27.2}, {0, 72}}, {{69.2, 40}, {-108, 0}},
      {{20, 49}, {90, 0}}, {{89, 11}, {-72, 0}},  // 89 + 7.2 lies past the wall at 89: put back, moving inward
  };
  ASSERT_EQ(field->balls().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const BallField::Ball& ball = field->balls()[i];
    expectPoint(ball.position, expected[i].position, "position " + std::to_string(i));
    expectPoint(ball.velocity, expected[i].velocity, "velocity " + std::to_string(i));
    EXPECT_EQ(ball.tint, BallField::palette[i]);
    // The trail records where a ball was before the move, so one step leaves just the spawn spot.
    ASSERT_EQ(ball.trail.size(), 1u);
  }
  EXPECT_EQ(field->balls()[0].trail[0], QPointF(50, 30));
}

TEST_F(BallFieldTest, SeededSourceRepeatsARunAndKeepsBallsInsideTheField) {
  auto first = enabledField(std::make_unique<SeededBallRandomSource>(7));
  auto second = enabledField(std::make_unique<SeededBallRandomSource>(7));
  const BallField::Board field = board({320, 90}, 8);  // radius 8.8
  for (int i = 0; i < 200; ++i) {
    first->step(field, 0.1);
    second->step(field, 0.1);
  }
  EXPECT_EQ(first->balls(), second->balls());
  ASSERT_EQ(first->balls().size(), 5u);
  for (const BallField::Ball& ball : first->balls()) {
    EXPECT_GE(ball.position.x(), 8.8);
    EXPECT_LE(ball.position.x(), 320 - 8.8);
    EXPECT_GE(ball.position.y(), 8.8);
    EXPECT_LE(ball.position.y(), 90 - 8.8);
    const double speed = std::hypot(ball.velocity.x(), ball.velocity.y());
    EXPECT_GE(speed, 0.8 * 72 - 1e-9);  // bounces turn the velocity, never change its speed
    EXPECT_LE(speed, 1.2 * 72 + 1e-9);
    ASSERT_EQ(ball.trail.size(), 2u);
  }
}

TEST_F(BallFieldTest, TrailsHoldTheLastTwoPositionsNewestFirst) {
  auto field = scriptedField(spawnScript({{50, 30, 0, 1}}));
  // The one-pixel mask covers points from 11 up to, but not including, 12 on both axes, which
  // takes in the spot an exhausted script returns. Each further spawn try is refused there,
  // leaving the scripted ball alone.
  const BallField::Board field100 = board({100, 60}, 10, maskLitIn({1, 1}, {0, 0, 1, 1}), {11, 11});
  field->step(field100, 0.1);  // the other balls find only the lit pixel at (11, 11)
  field->step(field100, 0.1);
  field->step(field100, 0.1);
  ASSERT_EQ(field->balls().size(), 1u);
  expectPoint(field->balls()[0].position, {77, 30}, "after three steps");
  // The ball went 50, 59, 68, 77. The trail leaves out the current position, and the spawn spot at
  // 50 has already dropped off the end.
  EXPECT_EQ(field->balls()[0].trail, (std::vector<QPointF>{{68, 30}, {59, 30}}));
}

TEST_F(BallFieldTest, StepMovesBouncesOffTextAndWalls) {
  // Field 200 × 100, pitch 10 (radius 11, speed 90); text lit over x 0..<40, y 0..<30. The
  // spot (11, 11) the source falls back to lies on the text, so each case has one ball.
  const auto text = maskLitIn({40, 30}, {0, 0, 40, 30});
  // The text of a scrolling board moved under the ball: now lit over x 30..<60 (and the
  // fallback spot).
  TextMask moved = *maskLitIn({200, 100}, {30, 0, 30, 30});
  // Alpha of pixel (11, 11), with 800 bytes per row and 4 per pixel. It must be lit because
  // missing balls are tried again at the second step, and a new one would break the count of one.
  moved.pixels[11 * 800 + 11 * 4 + 3] = char(255);
  const auto movedText = std::make_shared<const TextMask>(moved);
  struct Case {
    const char* what;
    QPointF spawn;
    double angle;
    std::shared_ptr<const TextMask> textAtSecondStep;
    QPointF position, velocity;
  };
  // The probe looks one move plus one radius ahead, 9 + 11 = 20 points. On the first step the
  // balls still clear the text: 64 - 20 = 44 and 60 - 20 = 40 are not left of 40, and 54 - 20 = 34
  // is below its end at 30. Walls clamp instead: 16 - 9 = 7 becomes 11, and 84 + 9 = 93 becomes
  // 89.
  const Case cases[] = {
      {"free flight", {100, 50}, 0, text, {118, 50}, {90, 0}},
      // 55 − 9 − 11 = 35 is on the text: the ball turns back where it was.
      {"probe ahead hits text sideways", {64, 15}, kPi, text, {55, 15}, {90, 0}},
      // 45 − 9 − 11 = 25 is on the text above.
      {"probe ahead hits text above", {30, 54}, 3 * kPi / 2, text, {30, 45}, {0, 90}},
      // At 51 after the first step the ball is inside the moved text: it passes through freely,
      // where its probe at 31 would otherwise have turned it.
      {"inside the text moves freely", {60, 15}, kPi, movedText, {42, 15}, {-90, 0}},
      {"left wall", {25, 60}, kPi, text, {11, 60}, {90, 0}},
      {"bottom wall", {100, 75}, kPi / 2, text, {100, 89}, {0, -90}},
  };
  for (const auto& c : cases) {
    // Two steps of 0.1 s.
    auto field = scriptedField(spawnScript({{c.spawn.x(), c.spawn.y(), c.angle, 1}}));
    field->step(board({200, 100}, 10, text), 0.1);
    field->step(board({200, 100}, 10, c.textAtSecondStep), 0.1);
    ASSERT_EQ(field->balls().size(), 1u) << c.what;
    expectPoint(field->balls()[0].position, c.position, c.what);
    expectPoint(field->balls()[0].velocity, c.velocity, c.what);
  }
}

TEST_F(BallFieldTest, InsideTheTextABallStillBouncesOffTheEdges) {
  // A spawn on (15, 50), moving left; then text covering the whole field.
  auto field = scriptedField(spawnScript({{15, 50, kPi, 1}}));
  const BallField::Board open = board({200, 100}, 10, maskLitIn({1, 1}, {0, 0, 1, 1}), {11, 11});
  field->step(open, 0.01);  // to 14.1
  // From 14.1 the ball moves 9 to 5.1 although text covers it, and is then put back to 11. With
  // the whole field lit, no other ball finds a spot.
  field->step(board({200, 100}, 10, maskLitIn({200, 100}, {0, 0, 200, 100})), 0.1);
  ASSERT_EQ(field->balls().size(), 1u);
  expectPoint(field->balls()[0].position, {11, 50}, "clamped at one radius");
  expectPoint(field->balls()[0].velocity, {90, 0}, "moving inward");
}

TEST_F(BallFieldTest, SpawningFailsWhereTextCoversEverySpotAndIsRetriedLater) {
  int requests = 0;
  class Counting final : public BallRandomSource {
   public:
    explicit Counting(int& count) : count_(count) {}
    double closed(double lo, double hi) override {
      ++count_;
      return inner_.closed(lo, hi);
    }
    double halfOpen(double lo, double hi) override {
      ++count_;
      return inner_.halfOpen(lo, hi);
    }

   private:
    // Refers to the test's local counter, which is declared before the field and so outlives it.
    int& count_;
    SeededBallRandomSource inner_{3};
  };
  auto field = enabledField(std::make_unique<Counting>(requests));
  field->step(board({100, 60}, 10, maskLitIn({100, 60}, {0, 0, 100, 60})), 0.1);
  EXPECT_TRUE(field->balls().empty());
  // Two draws per try mean a refused spot costs no angle or speed draw, and a single round of 64
  // means the other four balls are not tried once the first has failed.
  EXPECT_EQ(requests, 128) << "64 tries of two coordinates, then spawning stops for the step";

  field->step(board({100, 60}, 10), 0.1);
  EXPECT_EQ(field->balls().size(), 5u);
}

TEST_F(BallFieldTest, StepDoesNothingWhenOffOrWithoutTimeOrRoom) {
  struct Case {
    const char* what;
    bool enabled;
    double dt;
    QSizeF size;
    double pitch;
  };
  // Each row spoils one condition and keeps the rest usable. Ordered comparisons with NaN are
  // false, so a test for dt <= 0 alone would let NaN through, and infinity as well.
  const Case cases[] = {
      {"switched off", false, 0.1, {100, 60}, 10},
      {"dt 0", true, 0, {100, 60}, 10},
      {"negative dt", true, -0.1, {100, 60}, 10},
      {"NaN dt", true, kNaN, {100, 60}, 10},
      {"infinite dt", true, std::numeric_limits<double>::infinity(), {100, 60}, 10},
      {"no width", true, 0.1, {0, 60}, 10},
      {"no height", true, 0.1, {100, 0}, 10},
      {"no pitch", true, 0.1, {100, 60}, 0},
      {"NaN pitch", true, 0.1, {100, 60}, kNaN},
      {"infinite pitch", true, 0.1, {100, 60}, std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    BallField field(*defaults_, std::make_unique<SeededBallRandomSource>(1));
    // Set for each case, since the shared Defaults still hold the switch of the case before.
    field.setEnabled(c.enabled);
    field.step(board(c.size, c.pitch), c.dt);
    EXPECT_TRUE(field.balls().empty()) << c.what;
  }

  // dt 0 also leaves existing balls where they are.
  auto field = enabledField(std::make_unique<SeededBallRandomSource>(1));
  field->step(board({100, 60}, 10), 0.1);
  const std::vector<BallField::Ball> before = field->balls();
  field->step(board({100, 60}, 10), 0);
  EXPECT_EQ(field->balls(), before);
}

TEST_F(BallFieldTest, HitsTextOnPixelsWithAlphaFrom97) {
  // A 10 × 4 mask placed at (5, 5), rows padded by 8 bytes: pixel (2, 1) alpha 97,
  // pixel (3, 1) alpha 96, pixel (0, 0) alpha 255.
  TextMask mask;
  mask.size = QSize(10, 4);
  mask.bytesPerRow = 48;
  mask.pixels = QByteArray(48 * 4, '\0');
  // This is byte 48 + 8 + 3 = 59. An offset built from the width, with 40 bytes per row, would
  // read byte 51 and miss the pixel.
  mask.pixels[1 * 48 + 2 * 4 + 3] = char(97);
  mask.pixels[1 * 48 + 3 * 4 + 3] = char(96);
  // Where char is signed this byte reads as -1, so alpha has to be compared as an unsigned value
  // for the pixel to count as lit.
  mask.pixels[0 * 48 + 0 * 4 + 3] = char(255);
  const BallField::Board field = board({100, 60}, 10, std::make_shared<const TextMask>(mask), {5, 5});
  struct Case {
    QPointF point;
    bool hit;
  };
  // Points are taken relative to the origin: (7.5, 6.5) becomes (2.5, 1.5), inside pixel (2, 1).
  // The left and top edges belong to the mask, the right and bottom ones do not. (14.99, 8.99)
  // falls in the last pixel, which is unlit.
  const Case cases[] = {
      {{7.5, 6.5}, true},   // pixel (2, 1)
      {{8.5, 6.5}, false},  // pixel (3, 1): alpha 96
      {{5, 5}, true},       // the top-left pixel
      {{4.99, 5}, false},   // left of the mask
      {{15, 5}, false},     // u = 1 is past the right edge
      {{5, 9}, false},      // v = 1 is past the bottom
      {{14.99, 8.99}, false}, {{kNaN, 6}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BallField::hitsText(field, c.point), c.hit) << c.point.x() << ", " << c.point.y();
}

TEST_F(BallFieldTest, MalformedMasksCountAsNoText) {
  const auto lit = [](void (*damage)(TextMask&)) {
    TextMask mask = *maskLitIn({4, 4}, {0, 0, 4, 4});
    damage(mask);
    return board({100, 60}, 10, std::make_shared<const TextMask>(mask));
  };
  struct Case {
    const char* what;
    BallField::Board board;
  };
  // The intact mask has 16 bytes per row, 64 in all. The point (3.5, 3.5) reads byte 3 * 16 + 3 *
  // 4 + 3 = 63, which is gone once the data is cut to 40.
  const Case cases[] = {
      {"no mask", board({100, 60}, 10)},
      {"rows shorter than the width", lit([](TextMask& m) { m.bytesPerRow = 15; })},
      {"no width", lit([](TextMask& m) { m.size = QSize(0, 4); })},
      {"no height", lit([](TextMask& m) { m.size = QSize(4, 0); })},
      {"fewer bytes than the rows need", lit([](TextMask& m) { m.pixels.truncate(40); })},
  };
  for (const auto& c : cases) EXPECT_FALSE(BallField::hitsText(c.board, {3.5, 3.5})) << c.what;
  EXPECT_TRUE(BallField::hitsText(lit([](TextMask&) {}), {3.5, 3.5}));
}

TEST_F(BallFieldTest, SwitchIsStoredOnEveryAssignmentAndOffRemovesTheBalls) {
  // Stored before the field exists because the constructor reads the switch; this field then steps
  // without a call to setEnabled.
  defaults_->set(QString::fromLatin1(BallField::kEnabledKey), true);
  BallField field(*defaults_, std::make_unique<SeededBallRandomSource>(5));
  EXPECT_TRUE(field.enabled());
  int notifications = 0;
  QObject::connect(&field, &BallField::willChange, [&] { ++notifications; });

  field.step(board({100, 60}, 10), 0.1);
  ASSERT_EQ(field.balls().size(), 5u);
  field.setEnabled(true);  // the same value: stored and announced again, the balls stay
  EXPECT_EQ(field.balls().size(), 5u);
  // The step and its five spawns raise no notification; the one counted comes from the assignment.
  EXPECT_EQ(notifications, 1);

  field.setEnabled(false);
  EXPECT_TRUE(field.balls().empty());
  EXPECT_EQ(defaults_->boolean(QString::fromLatin1(BallField::kEnabledKey)), false);
  EXPECT_EQ(BallField(*defaults_).enabled(), false);

  Defaults fresh(path(QStringLiteral("fresh.json")));
  EXPECT_FALSE(BallField(fresh).enabled()) << "off when nothing is stored";
}

// Grid 10 × 6 over 100 × 60: cells of 10, glow radius 15.4, fall-off 7.5, margin 10.
TEST(BallRasterizeTest, DiscLevelsFallOffFromTheBall) {
  BallField::Ball ball{{47, 23}, {}, BallField::palette[0], {}};
  std::optional<std::vector<double>> levels;
  std::optional<std::vector<CellTint>> tints;
  // A level is (15.4 + 7.5 / 2 - d) / 7.5, held between 0 and 1, with d measured from the cell
  // centre. Column 3, row 2 is centred on (35, 25), so d = sqrt(148) = 12.17 and the level is
  // (19.15 - 12.17) / 7.5 = 0.931. Mind the argument order: rows before columns, but width before
  // height.
  BallField::rasterize({ball}, 6, 10, levels, tints, 100, 60);
  ASSERT_TRUE(levels && tints);
  ASSERT_EQ(levels->size(), 60u);
  struct Case {
    int column, row;
    double level;
  };
  const Case cases[] = {
      {4, 2, 1},                    // d 2.83: capped at 1
      {5, 1, 1},                    // d 11.31
      {3, 2, 0.9312633252538081},   // d 12.17
      {5, 3, 0.6303726530858723},   // d 14.42
      {3, 3, 0.2905916335363813},   // d 16.97
      {6, 2, 0.13856396316335517},  // d 18.11
      {2, 2, 0},                    // d 22.09: below 0
      {9, 5, 0},
  };
  for (const auto& c : cases) {
    const std::size_t index = std::size_t(c.row * 10 + c.column);
    EXPECT_NEAR((*levels)[index], c.level, 1e-12) << c.column << ", " << c.row;
    EXPECT_EQ((*tints)[index], c.level > 0 ? CellTint{0x0133D9FF} : kCellTintNone) << c.column << ", " << c.row;
  }
}

TEST(BallRasterizeTest, TrailPointsAreSmallerAndFainter) {
  // Trail 0 at a cell centre: radius 11.55, full level × 0.45. Trail 1 of radius 7.7, 11.15
  // from the centre of cell (9, 4): level 0.04 passes the 0.01 cut and becomes 0.008.
  BallField::Ball ball{{200, 200}, {}, BallField::palette[3], {{15, 15}, {83.85, 45}}};
  std::optional<std::vector<double>> levels;
  std::optional<std::vector<CellTint>> tints;
  BallField::rasterize({ball}, 6, 10, levels, tints, 100, 60);
  EXPECT_NEAR((*levels)[1 * 10 + 1], 0.45, 1e-12);
  EXPECT_NEAR((*levels)[4 * 10 + 8], 0.2, 1e-12);
  EXPECT_NEAR((*levels)[4 * 10 + 9], 0.008, 1e-12);
  EXPECT_EQ((*tints)[4 * 10 + 9], packCellTint(BallField::palette[3]));
  EXPECT_EQ((*levels)[5 * 10 + 9], 0) << "the ball itself lies off the board";
}

TEST(BallRasterizeTest, CellsKeepTheHigherLevelAndTheFirstTintOnATie) {
  // Both balls sit on the centre of column 4, row 2 and give it level 1, so the second only ties.
  // Column 5 is 10 away: (19.15 - 10) / 7.5 = 1.22, capped at 1, which ties with the ink set
  // beforehand.
  const BallField::Ball first{{45, 25}, {}, BallField::palette[0], {}};
  const BallField::Ball second{{45, 25}, {}, BallField::palette[1], {}};
  std::optional<std::vector<double>> levels = std::vector<double>(60, 0.0);
  std::optional<std::vector<CellTint>> tints = std::vector<CellTint>(60, kCellTintNone);
  (*levels)[0] = 1;  // comment ink already drawn there, outside the balls' reach anyway
  (*levels)[2 * 10 + 5] = 1;
  (*tints)[2 * 10 + 5] = 0x01FFFFFF;
  BallField::rasterize({first, second}, 6, 10, levels, tints, 100, 60);
  EXPECT_EQ((*tints)[2 * 10 + 4], packCellTint(BallField::palette[0]));
  EXPECT_EQ((*levels)[2 * 10 + 5], 1);
  EXPECT_EQ((*tints)[2 * 10 + 5], CellTint{0x01FFFFFF}) << "an equal level never overwrites";
}

TEST(BallRasterizeTest, ArraysWithoutBallsOrWithoutAGrid) {
  const BallField::Ball ball{{45, 25}, {}, BallField::palette[0], {}};
  struct Case {
    const char* what;
    std::vector<BallField::Ball> balls;
    std::int64_t rows, columns;
    double width, height;
    std::optional<std::vector<double>> levels;
    std::optional<std::vector<CellTint>> tints;
    std::optional<std::vector<double>> expectedLevels;
    std::optional<std::vector<CellTint>> expectedTints;
  };
  const std::vector<double> half(60, 0.5);
  const std::vector<CellTint> white(60, 0x01FFFFFF);
  // The grid needs 6 * 10 = 60 entries per array. Absent levels make both arrays anew; if levels
  // exist but tints are absent, or either size is wrong, nothing is drawn or changed. Without a
  // usable grid, absent arrays stay absent. In the last row 2^40 * 2^40 = 2^80 does not fit in 64
  // bits, so such a grid must be refused before multiplying.
  const Case cases[] = {
      {"no balls, absent arrays: zeros",
       {},
       6,
       10,
       100,
       60,
       {},
       {},
       std::vector<double>(60),
       std::vector<CellTint>(60)},
      {"no balls, arrays kept", {}, 6, 10, 100, 60, half, white, half, white},
      {"absent levels replace the tints",
       {},
       6,
       10,
       100,
       60,
       {},
       white,
       std::vector<double>(60),
       std::vector<CellTint>(60)},
      {"levels without tints", {ball}, 6, 10, 100, 60, half, {}, half, {}},
      {"levels of another grid",
       {ball},
       6,
       10,
       100,
       60,
       std::vector<double>(59),
       white,
       std::vector<double>(59),
       white},
      {"tints of another grid",
       {ball},
       6,
       10,
       100,
       60,
       half,
       std::vector<CellTint>(61),
       half,
       std::vector<CellTint>(61)},
      {"no columns", {ball}, 6, 0, 100, 60, {}, {}, {}, {}},
      {"no rows", {ball}, 0, 10, 100, 60, {}, {}, {}, {}},
      {"no width", {ball}, 6, 10, 0, 60, {}, {}, {}, {}},
      {"NaN height", {ball}, 6, 10, 100, kNaN, {}, {}, {}, {}},
      {"grid beyond any board", {ball}, std::int64_t{1} << 40, std::int64_t{1} << 40, 100, 60, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    // Copies, because rasterize changes the arrays in place and the table is const.
    auto levels = c.levels;
    auto tints = c.tints;
    BallField::rasterize(c.balls, c.rows, c.columns, levels, tints, c.width, c.height);
    EXPECT_EQ(levels, c.expectedLevels) << c.what;
    EXPECT_EQ(tints, c.expectedTints) << c.what;
  }
}

TEST(BallRasterizeTest, BallsFarOffTheBoardOrAtNoPointDrawNothing) {
  // Converting 1e300 or NaN to an integer cell index is undefined in C++, so such positions must
  // be dropped or bounded first. The grid itself is usable, so both arrays are still created,
  // filled with zeros.
  const std::vector<BallField::Ball> balls = {
      {{1e300, -1e300}, {}, BallField::palette[0], {{-1e300, 1e300}}},
      {{kNaN, 20}, {}, BallField::palette[1], {{20, kNaN}}},
  };
  std::optional<std::vector<double>> levels;
  std::optional<std::vector<CellTint>> tints;
  BallField::rasterize(balls, 6, 10, levels, tints, 100, 60);
  EXPECT_EQ(levels, std::vector<double>(60));
  EXPECT_EQ(tints, std::vector<CellTint>(60));
}

}  // namespace
}  // namespace lumivane
