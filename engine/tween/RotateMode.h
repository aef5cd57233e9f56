#pragma once

namespace engine {

/// How a rotation tween reaches its end Euler angles (degrees, from the start's
/// Euler angles read in 0..360).
enum class RotateMode {
  /// The short way: each axis turns by (end - start) wrapped into [-180, 180].
  Fast,
  /// Each axis turns by exactly end - start, so (0, 360, 0) is a full turn.
  FastBeyond360,
};

}  // namespace engine
