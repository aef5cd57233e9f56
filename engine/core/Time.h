#pragma once

namespace engine {

/// Frame times are floats summed over many frames: a wait of N frames' worth of
/// seconds must not miss its frame by a rounding error.
inline constexpr double kTimeTolerance = 1e-5;

/// The frame loop's clocks, read by everything that runs in a frame.
/// Values are constant within a frame; seconds are float.
struct Time {
  /// Scaled frame time: min(real frame time, maximumDeltaTime) × timeScale.
  float deltaTime = 0.0f;
  /// Real frame time, unclamped.
  float unscaledDeltaTime = 0.0f;
  /// Sum of deltaTime (scaled seconds since start) at this frame.
  double time = 0.0;
  /// Sum of unscaledDeltaTime at this frame.
  double unscaledTime = 0.0;
  /// Global time scale; a value written during a frame applies from the next frame's dt.
  float timeScale = 1.0f;
  /// Step of the physics simulation, scaled seconds.
  float fixedDeltaTime = 0.02f;
  /// Longest real frame time that still counts in full toward scaled time.
  float maximumDeltaTime = 1.0f / 3.0f;
  /// Index of the current frame; 0 is the first.
  int frameCount = 0;
};

}  // namespace engine
