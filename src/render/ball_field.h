#pragma once

#include "model/look/cell_tint.h"
#include "model/look/glyph_color.h"
#include "platform/observable_object.h"
#include "render/ball_random_source.h"
#include "text/text_mask.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lumivane {

class Defaults;

// The bouncing balls, an ambient board effect: up to five coloured balls roam over the board,
// bounce off the edges of the field and off the lit pixels of the message, and leave a short
// fading trail. One for the process, shared by every board surface: a board field steps it
// once per tick on the board as it stands (`Board`) and draws the balls into its secondary
// level layer with `rasterize`.
//
// Geometry is in points from the top-left corner of the board's content rectangle (the field),
// y growing downward. Only the on/off switch is stored; balls start anew at every launch.
//
// Main thread only.
class BallField : public ObservableObject {
  Q_OBJECT
 public:
  static constexpr const char* kEnabledKey = "macBounceBalls";
  static constexpr std::size_t kMaxBalls = 5;
  static constexpr std::size_t kTrailLength = 2;
  // The ball tints, given to new balls in this order.
  static constexpr std::array<Float3, kMaxBalls> palette = {{
      {0.2f, 0.85f, 1.0f},
      {1.0f, 0.55f, 0.1f},
      {1.0f, 0.3f, 0.65f},
      {0.6f, 1.0f, 0.25f},
      {0.6f, 0.45f, 1.0f},
  }};
  // Ball radius and base speed, in cell pitches (and pitches per second).
  static constexpr double kRadiusPitches = 1.1;
  static constexpr double kSpeedPitchesPerSecond = 9;

  struct Ball {
    QPointF position;            // centre
    QPointF velocity;            // points per second
    Float3 tint{};               // RGB, each 0...1
    std::vector<QPointF> trail;  // earlier positions, newest first, at most kTrailLength

    friend bool operator==(const Ball&, const Ball&) = default;
  };

  // The board as it stands at one step.
  struct Board {
    QSizeF fieldSize;
    double cellPitch = 0;  // width of one LED cell: field width ÷ LED columns
    // The message as it stands on the board, one pixel per point; null without text.
    std::shared_ptr<const TextMask> mask;
    QPointF textOrigin;  // field position of the mask's top-left pixel
  };

  // What a message mask was made from: a mask made from equal parts can be used again.
  struct MaskKey {
    QString text;
    QString fontId;
    std::optional<QString> postScriptName;
    std::int64_t resolvedRevision = 0;
    bool usesMonospacedDigits = false;
    double textScale = 0;  // compared as a number, so −0 equals 0
    bool still = false;
    bool vertical = false;
    bool allowsPortraitTate = false;
    double width = 0, height = 0;

    friend bool operator==(const MaskKey&, const MaskKey&) = default;
  };
  struct MaskCache {
    MaskKey key;
    std::shared_ptr<const TextMask> mask;  // null: the text has no mask
  };

  // Reads the switch from `defaults` (off when absent). Without a random source the balls
  // draw from one seeded from the system's entropy.
  explicit BallField(Defaults& defaults, std::unique_ptr<BallRandomSource> random = nullptr, QObject* parent = nullptr);
  ~BallField() override;

  const std::vector<Ball>& balls() const { return balls_; }

  // Published. Every assignment, also of the current value, stores the value under
  // "macBounceBalls"; switching off removes the balls at once.
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);

  // Advances the balls by dt seconds on the board: first spawns balls up to five on free spots,
  // then moves each one, reversing a velocity component whose probe one radius ahead hits lit
  // text (a ball that starts inside text moves through it freely) and putting a ball past an
  // edge back at one radius from it, moving inward. Does nothing while off, for a dt that is
  // not finite and positive, or on a board whose width, height or pitch is not.
  void step(const Board& board, double dt);

  // Whether a field point lies on a lit pixel of the board's message (alpha at least 97 of
  // 255). A mask with no pixels, with rows shorter than its width or with fewer bytes than
  // its rows need counts as no text anywhere.
  static bool hitsText(const Board& board, QPointF point);

  // Draws the balls and their trails into a per-cell level layer and its tint words, row-major,
  // rows × columns over a content rectangle of width × height points: each cell keeps the
  // higher level, taking the ball's packed tint when it rises. Absent levels come back as
  // zeros with zero tints (and so do tints then); levels without tints, or arrays of another
  // size than the grid, are left as they are. Nothing happens for an empty grid or a
  // rectangle whose sides are not finite and positive.
  static void rasterize(const std::vector<Ball>& balls, std::int64_t rows, std::int64_t columns,
                        std::optional<std::vector<double>>& levels, std::optional<std::vector<CellTint>>& tints,
                        double width, double height);

  // The last message mask the ball board made, kept here so that every board field shares it;
  // the ball field itself never reads it.
  std::optional<MaskCache> maskCache;

 private:
  // A spot of the field at least `radius` from its edges (as far as the field allows) that is
  // not on text; none after 64 tries.
  std::optional<QPointF> freeSpot(const Board& board, double radius);
  void spawn(const Board& board);

  Defaults& defaults_;
  std::unique_ptr<BallRandomSource> random_;
  bool enabled_ = false;
  std::vector<Ball> balls_;
};

}  // namespace lumivane
