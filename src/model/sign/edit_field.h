#pragma once

namespace lumivane {

// The kind of edit the sign model reports to its edit hook. pitch, frame, ledFrame and
// composite exist for callers that edit those fields; no model operation reports them.
enum class EditField {
  message,
  signOff,
  color,
  playback,
  axis,
  mirrored,
  speed,
  textScale,
  pitch,
  frame,
  ledFrame,
  font,
  overlay,
  textEffect,
  composite
};

}  // namespace lumivane
