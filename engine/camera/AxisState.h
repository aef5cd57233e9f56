#pragma once

#include <string>
#include <utility>

namespace engine {

class Input;

/// One axis of the orbit rig (heading, vertical position, zoom): a value inside a
/// range that moves at a speed which eases towards input × max speed. The rig owns
/// its axes; a component may write `value` directly, and the next Update wraps or
/// clamps it.
class AxisState {
 public:
  /// Heading in degrees: -180..180, wrapping, 300 deg/s, 0.1 s / 0.1 s, "Mouse X", inverted.
  static AxisState Horizontal();
  /// Position between the orbits: 0..1 from 0.5, 2 /s, 0.2 s / 0.1 s, "Mouse Y".
  static AxisState Vertical();
  /// Zoom value: 0..1 from 0.5, 50 /s, 0.1 s / 0.1 s, "Mouse ScrollWheel".
  static AxisState Zoom();

  float value = 0.0f;
  float minValue = -180.0f;
  float maxValue = 180.0f;
  /// Past one end the value comes back in at the other; otherwise it stops at the end.
  bool wrap = false;
  /// Units per second at full input.
  float maxSpeed = 300.0f;
  /// Seconds; the speed closes its gap to the target as gap / time per second.
  float accelTime = 0.1f;
  float decelTime = 0.1f;
  bool invertInput = false;
  /// The last input read (or written by a caller while no axis name is set).
  float inputAxisValue = 0.0f;

  /// The input axis read at each update; empty reads nothing and keeps inputAxisValue.
  const std::string& inputAxisName() const { return inputAxisName_; }
  void SetName(std::string name) { inputAxisName_ = std::move(name); }

  /// Current speed, units per second.
  float speed() const { return speed_; }

  /// Advances by `dt` scaled seconds, reading the named axis from `input` when both
  /// are set. Does nothing while dt is 0 (or negative). An unknown axis name throws
  /// InputError from the read, leaving the axis as it was.
  void Update(float dt, const Input* input);

 private:
  float SpeedCap() const;

  std::string inputAxisName_;
  float speed_ = 0.0f;
};

}  // namespace engine
