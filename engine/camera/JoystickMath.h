#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// The arithmetic of the on-screen joystick widget, kept apart from the widget so
/// it can be checked on its own: where a pointer puts the stick, where the handle is
/// drawn and which direction the game reads.
class JoystickMath {
 public:
  /// Which components the stick reports; the other is held at 0.
  enum class Axes { Both, Horizontal, Vertical };

  struct Result {
    /// The stick, each component in [-1, 1], length at most 1; 0 inside the dead zone.
    glm::vec2 input{0.0f};
    /// The handle's offset from the background's centre, canvas units.
    glm::vec2 handlePosition{0.0f};
    /// What the game reads: input, each component optionally snapped to -1, 0 or 1.
    glm::vec2 direction{0.0f};
  };

  /// The stick for a pointer at `pointer` (screen pixels) over a background centred
  /// at `backgroundCentre` (screen pixels) of `backgroundSize` (canvas units) on a
  /// canvas drawn at `canvasScale` pixels per unit. `handleRange` scales how far the
  /// handle travels (1 = to the rim); `deadZone` is a length in input units below
  /// which (or at which) the stick reads 0. Degenerate sizes or scales give 0.
  static Result Evaluate(glm::vec2 pointer, glm::vec2 backgroundCentre, glm::vec2 backgroundSize,
                         float canvasScale, float handleRange, float deadZone, Axes axes,
                         bool snapX, bool snapY);

  /// The direction for `input`: with snapping on for a component, that component
  /// becomes -1, 0 or 1. With both axes in use the circle is cut into eight 45°
  /// sectors centred on the axes and diagonals (x is 0 within 22.5° of vertical, y
  /// within 22.5° of horizontal); with one axis it is just the sign.
  static glm::vec2 Direction(glm::vec2 input, Axes axes, bool snapX, bool snapY);
};

}  // namespace engine
