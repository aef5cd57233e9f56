#include "engine/tween/RotateTrack.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

float WrapTo180(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped > 180.0f) wrapped -= 360.0f;
  if (wrapped < -180.0f) wrapped += 360.0f;
  return wrapped;
}

}  // namespace

RotateTrack::RotateTrack(std::function<glm::quat()> getter,
                         std::function<void(glm::quat)> setter, glm::vec3 endEuler,
                         RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endEuler_(endEuler), mode_(mode) {}

glm::vec3 RotateTrack::Change(glm::vec3 startEuler, glm::vec3 endEuler, RotateMode mode) {
  glm::vec3 change = endEuler - startEuler;
  if (mode == RotateMode::Fast) {
    change = {WrapTo180(change.x), WrapTo180(change.y), WrapTo180(change.z)};
  }
  return change;
}

void RotateTrack::Start() {
  start_ = getter_();
  startEuler_ = QuatToEuler(start_);
  change_ = Change(startEuler_, endEuler_, mode_);
}

void RotateTrack::Write(float t, Ease ease) {
  setter_(EulerToQuat(startEuler_ + change_ * EaseValue(ease, t)));
}

void RotateTrack::WriteExact(bool atEnd) {
  // The end is written from the same angles as the path, so the last write does not
  // jump to the other sign of the same rotation.
  setter_(atEnd ? EulerToQuat(startEuler_ + change_) : start_);
}

}  // namespace engine
