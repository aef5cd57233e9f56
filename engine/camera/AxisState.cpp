#include "engine/camera/AxisState.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kEpsilon = 1e-4f;

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

AxisState Make(float value, float minValue, float maxValue, bool wrap, float maxSpeed,
               float accelTime, float decelTime, const char* name, bool invert) {
  AxisState axis;
  axis.value = value;
  axis.minValue = minValue;
  axis.maxValue = maxValue;
  axis.wrap = wrap;
  axis.maxSpeed = maxSpeed;
  axis.accelTime = accelTime;
  axis.decelTime = decelTime;
  axis.SetName(name);
  axis.invertInput = invert;
  return axis;
}

}  // namespace

AxisState AxisState::Horizontal() { return Make(0.0f, -180.0f, 180.0f, true, 300.0f, 0.1f, 0.1f, "Mouse X", true); }
AxisState AxisState::Vertical() { return Make(0.5f, 0.0f, 1.0f, false, 2.0f, 0.2f, 0.1f, "Mouse Y", false); }
AxisState AxisState::Zoom() { return Make(0.5f, 0.0f, 1.0f, false, 50.0f, 0.1f, 0.1f, "Mouse ScrollWheel", false); }

// The speed may not exceed max speed; on a clamped axis that limit falls linearly to
// 0 across the last tenth of the range before the end it is heading for, so the
// value eases into the end instead of hitting it at full speed.
float AxisState::SpeedCap() const {
  const float cap = std::isnan(maxSpeed) ? 0.0f : std::fabs(maxSpeed);
  const float range = maxValue - minValue;
  if (wrap || !(range > 0.0f)) return cap;
  const float threshold = range / 10.0f;
  const float room = speed_ > 0.0f ? maxValue - value : (speed_ < 0.0f ? value - minValue : threshold);
  if (room >= threshold) return cap;
  return cap * std::max(0.0f, room) / threshold;
}

void AxisState::Update(float dt, const Input* input) {
  if (!(dt > 0.0f) || std::isnan(minValue) || std::isnan(maxValue)) return;
  // A bad value written from outside restarts from the bottom of the range.
  if (std::isnan(value)) value = minValue;
  if (!std::isfinite(speed_)) speed_ = 0.0f;

  if (!inputAxisName_.empty() && input) inputAxisValue = input->GetAxis(inputAxisName_);
  float in = invertInput ? -inputAxisValue : inputAxisValue;
  if (!std::isfinite(in)) in = 0.0f;

  const float target = in * maxSpeed;
  const bool slowing = std::fabs(target) < kEpsilon ||
                       (Sign(target) == Sign(speed_) && std::fabs(target) < std::fabs(speed_));
  if (slowing) {
    const float rate = std::fabs(target - speed_) / std::max(kEpsilon, decelTime);
    speed_ -= Sign(speed_) * std::min(rate * dt, std::fabs(speed_));
  } else {
    const float rate = std::fabs(target - speed_) / std::max(kEpsilon, accelTime);
    speed_ += Sign(target) * rate * dt;
    if (Sign(target) * (speed_ - target) > 0.0f) speed_ = target;
  }
  const float cap = SpeedCap();
  speed_ = std::clamp(speed_, -cap, cap);

  value += speed_ * dt;
  const float range = maxValue - minValue;
  if (wrap && range > 0.0f) {
    if (value < minValue || value > maxValue) {
      value = minValue + std::fmod(value - minValue, range);
      if (value < minValue) value += range;
    }
  } else if (value < minValue || value > maxValue) {
    value = std::clamp(value, minValue, std::max(minValue, maxValue));
    speed_ = 0.0f;
  }
}

}  // namespace engine
