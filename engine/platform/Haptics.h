#pragma once

#include <functional>

namespace engine {

/// Short vibrations of the device; counted so tests can see them.
class Haptics {
 public:
  /// One medium-strength pulse: counted, then handed to rumble when one is set.
  void MediumPulse();
  /// Medium pulses requested so far.
  int pulses() const { return pulses_; }

  /// Set by the app to drive a real device (a gamepad's rumble); nothing by default.
  std::function<void()> rumble;

 private:
  int pulses_ = 0;
};

}  // namespace engine
