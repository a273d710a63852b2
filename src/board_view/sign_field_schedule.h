#pragma once

namespace lumivane {

// What moves on a board field at one moment, as its timeline needs to know it.
struct SignFieldMotion {
  bool isActive = true;  // the hosting surface is visible and active
  bool transportPaused = false;
  bool pointerIsDown = false;  // the pointer is pressed on the pointer plane
  bool sparksLive = false;     // the editor's sparks are still glowing
  bool commentsMove = false;
  bool ballsMove = false;
  bool planeActive = false;  // the plane holds a stroke or lit cells
  bool qrStatic = false;     // a QR code stands on the board (as LEDs, or filling it)
  bool ledFrameAnimated = false;
  // No clock, countdown or stopwatch overlay and no clock band: an idle board has no reason
  // to tick.
  bool clockFree = true;
};

// How often the field rebuilds its board.
struct SignFieldSchedule {
  double minimumInterval = 1;  // seconds
  bool paused = true;

  friend bool operator==(const SignFieldSchedule&, const SignFieldSchedule&) = default;
};

// The board is redrawn only as often as its fastest moving part needs: 1/60 s while the
// pointer is pressed on the plane, 1/30 s for sparks, comments and balls, 1/15 s for other
// ambient motion (a lit plane, an animated LED frame), once a second for a clock, and not at all
// when idle, inactive or while the transport is paused.
SignFieldSchedule signFieldSchedule(const SignFieldMotion& motion);

}  // namespace lumivane
