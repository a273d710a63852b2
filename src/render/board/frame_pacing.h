#pragma once

#include "model/look/material_style.h"

#include <QSize>

#include <optional>

// When a board costs GPU time: whether something on it moves (it needs a clock), whether its
// view then runs at a steady rate or stays paused and draws on demand, and whether an apply
// must draw. Pure decisions over plain values; the renderer gathers the inputs at the end of
// each apply and carries out the answer.

namespace lumivane {

// Everything on a board that may move between two configurations.
struct ClockNeeds {
  // A stage effect is running: present, active, not reduced to a still frame, and not held by
  // a recipe scene whose timeline stands still.
  bool stageEffectAnimates = false;

  bool hasMessage = false;
  bool isCameraSafe = false;
  bool scrolls = false;
  bool textEffectNeedsClock = false;

  bool scenePresent = false;   // an object or a recipe scene
  bool layersPending = false;  // the next pass composes object layers
  bool anyLayerVisible = false;

  double spikeProgress = 1;  // 0...1; below 1 a tap ripple is still spreading

  bool hasLitDisplayLevels = false;  // some uploaded primary level is lit
  float secondaryTintW = 0;          // above 0.5 shows the secondary layer
  bool secondaryHasLitCells = false;
  bool primaryTintsHaveRainbow = false;
  bool secondaryTintsHaveRainbow = false;

  bool isRainbow = false;
  bool bannerPaintPresent = false;
  float bannerTintW = 0;  // above 1.5 marks a rainbow banner tint
  bool layersShowRainbow = false;

  MaterialStyle materialStyle = MaterialStyle::component;
  bool ledFrameNeedsClock = false;
  bool cameraMosaicEnabled = false;
  bool boardFieldNeedsClock = false;
};

// Lit primary levels, or a shown secondary layer with lit cells.
bool hasVisibleLevels(const ClockNeeds& needs);
// Rainbow-tinted cells that can be seen.
bool hasVisibleRainbowCells(const ClockNeeds& needs);
// The rainbow hue follows time: rainbow text, a rainbow banner tint without paint, rainbow
// layers or visible rainbow cells.
bool hueFollowsClock(const ClockNeeds& needs);
// Something on the board moves: still text and lit levels do not, so a board showing only them
// draws once per configuration and not at all between. A nixie tube shows no rainbow cycle of
// its own, so rainbow alone keeps a nixie board still unless its LED frame animates; its lamps
// flicker instead, unless the board must stay calm.
bool boardNeedsClock(const ClockNeeds& needs);

// Only scrolling text moves: each frame's picture follows from where the text stands, so a frame
// whose text stands on the same cells as the last one's shows the same picture.
bool onlyScrollingTextMoves(const ClockNeeds& needs);

// The frame rate of a frame interval: 1 / interval rounded half away from zero, at least 1 and
// at most kMaxFramesPerSecond. No value for an interval that is not finite and positive: the
// view keeps its rate.
inline constexpr int kMaxFramesPerSecond = 240;  // beyond any display we drive; keeps the timer above 4 ms
std::optional<int> framesPerSecond(double frameIntervalSeconds);

// A view's pause state: a paused view draws only when asked; with set-needs-display off it does
// not even draw when asked.
struct ViewPacing {
  bool paused = true;
  bool drawsOnRequest = true;

  friend bool operator==(const ViewPacing&, const ViewPacing&) = default;
};

// What the pacing rules see of a configuration and of the renderer at the end of an apply.
struct PacingInputs {
  bool usesCapturedClock = false;
  bool needsClock = false;
  bool liveShaderClock = false;  // the live clock of this apply (on and not captured)

  bool objectScenePresent = false;
  bool recipeScenePresent = false;
  bool objectSceneNeedsContinuousRedraw = false;
  bool recipeSceneNeedsContinuousRedraw = false;
  std::optional<double> objectScenePreferredFrameIntervalSeconds;
  std::optional<double> recipeScenePreferredFrameIntervalSeconds;
  std::optional<double> ambientFrameIntervalSeconds;
  double objectFrameIntervalSeconds = 1.0 / 30;

  bool previousApplyHadLayers = false;  // the last object identity before this apply
  bool viewRunsContinuousClock = false;
};

// What apply does to the view. Absent members leave the view as it is.
struct PacingDecision {
  bool runs = false;
  std::optional<int> preferredFramesPerSecond;
  std::optional<ViewPacing> pacing;
  bool viewRunsContinuousClock = false;
};

// A board runs only while it is not driven from outside and something moves (or a scene asks
// to be redrawn); a board without a scene and without the live shader clock never runs and is
// drawn once per configuration instead.
PacingDecision decideFramePacing(const PacingInputs& inputs);

// Whether an apply may stop before composing uniforms: nothing changed, nothing moves and the
// frame on screen already shows this configuration.
inline bool canSkipUnchangedApply(bool changed, bool needsClock, bool presentedStaticFrame) {
  return !changed && !needsClock && presentedStaticFrame;
}

// Whether the frame drawn for this apply stays right until the next change: only a board that
// needs no clock, and only when it is in a window with a drawable larger than one pixel.
bool presentsStaticFrame(bool needsClock, bool hasWindow, QSize drawableSizePixels);

// Whether apply asks for one coalesced draw: not when the caller draws right away, nor when a
// running view with a scene draws on its own.
inline bool requestsDraw(bool forDraw, bool scenePresent, bool viewPaused) {
  return !forDraw && !(scenePresent && !viewPaused);
}

}  // namespace lumivane
