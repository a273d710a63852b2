// Hand-written sticker assets, each already in the form the writer gives, so each is written
// back unchanged.
#pragma once

namespace lumivane::sticker_fixtures {

// A still vector sticker: a ring filled even-odd and a dot inside it filled by winding.
inline constexpr const char* kStillVector = R"({
  "id": "ring", "version": 1, "viewBox": [0, 0, 10, 10],
  "palette": {"primary": "ink", "slots": [
    {"id": "ink", "tintable": true, "paint": {"kind": "solid", "color": "#ff8000"}, "label": "Ink"}]},
  "layers": [
    {"id": "ring", "kind": "vector", "slot": "ink", "frames": [[
      {"d": "M0 0H10V10H0Z M2 2H8V8H2Z", "rule": "evenOdd"},
      {"d": "M4,4 L6,4 L6,6 L4,6 Z", "rule": "winding"}]]}]
})";

// An animated indexed sticker: two frames of a 2 × 2 grid, picked by a stepped track.
inline constexpr const char* kAnimatedIndexed = R"({
  "id": "blink", "version": 1, "viewBox": [0, 0, 2, 2],
  "palette": {"primary": "on", "slots": [
    {"id": "on", "paint": {"kind": "solid", "color": "#00ff0080"}},
    {"id": "glow", "paint": {"kind": "rainbow"}}]},
  "layers": [
    {"id": "grid", "visible": false, "kind": "indexed", "frames": [
      {"cols": 2, "rows": 2, "hold": 0.5, "cells": [0, 255, 1, 0]},
      {"cols": 2, "rows": 2, "hold": 0.25, "cells": [255, 0, 0, 1]}]}],
  "animation": {"duration": 1, "loop": "pingPong", "poster": 0.5, "tracks": [
    {"layer": "grid", "param": "frame", "keys": [
      {"t": 0, "v": 0, "interp": "hold"}, {"t": 0.5, "v": 1, "interp": "hold"}]}]}
})";

// A track for every parameter, with a moved layer and a provenance record.
inline constexpr const char* kEveryParameter = R"({
  "id": "dancer", "version": 1, "viewBox": [-8, -8, 16, 16],
  "palette": {"primary": "body", "slots": [
    {"id": "body", "paint": {"kind": "solid", "color": "#336699"}},
    {"id": "trim", "tintable": true, "paint": {"kind": "rainbow"}}]},
  "layers": [
    {"id": "figure", "transform": {"tx": 1.5, "rotation": -30, "scaleY": 2, "anchorX": 0.25},
     "kind": "vector", "slot": "body", "frames": [
       [{"d": "M-4 -4 L4 -4 L4 4 Z", "rule": "winding"}],
       [{"d": "M-4 4 Q0 -6 4 4 C2 6 -2 6 -4 4 Z", "rule": "evenOdd"}]]}],
  "animation": {"duration": 4, "loop": "once", "poster": 0, "tracks": [
    {"layer": "figure", "param": "tx", "keys": [{"t": 0, "v": 0, "interp": "linear"}, {"t": 4, "v": 2, "interp": "linear"}]},
    {"layer": "figure", "param": "ty", "keys": [{"t": 0, "v": -1, "interp": "easeIn"}]},
    {"layer": "figure", "param": "rotation", "keys": [{"t": 1, "v": 90, "interp": "easeOut"}]},
    {"layer": "figure", "param": "scaleX", "keys": [{"t": 0, "v": 1, "interp": "easeInOut"}]},
    {"layer": "figure", "param": "scaleY", "keys": [{"t": 0, "v": 0.5, "interp": "hold"}]},
    {"layer": "figure", "param": "opacity", "keys": [{"t": 2, "v": 0.75, "interp": "linear"}]},
    {"layer": "figure", "param": "intensity", "keys": [{"t": 0, "v": 1.25, "interp": "linear"}]},
    {"layer": "figure", "param": "visible", "keys": [{"t": 0, "v": true, "interp": "hold"}, {"t": 3, "v": false, "interp": "hold"}]},
    {"layer": "figure", "param": "frame", "keys": [{"t": 0, "v": 0, "interp": "hold"}, {"t": 2, "v": 1, "interp": "hold"}]},
    {"slot": "body", "param": "palette", "keys": [
      {"t": 0, "v": {"kind": "solid", "color": "#ff0000"}, "interp": "linear"}, {"t": 4, "v": {"kind": "rainbow"}, "interp": "linear"}]},
    {"slot": "trim", "param": "paletteIntensity", "keys": [{"t": 0.5, "v": 0.125, "interp": "linear"}]}]},
  "provenance": {"format": "svg", "sourceName": "dancer.svg", "license": "CC0-1.0"}
})";

}  // namespace lumivane::sticker_fixtures
