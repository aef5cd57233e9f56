#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine {

/// A track that turns a rotation toward end Euler angles by interpolating the angles
/// (so a turn beyond 360 degrees is possible), writing rotation(start + change x f).
class RotateTrack final : public Tween::Track {
 public:
  RotateTrack(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
              glm::vec3 endEuler, RotateMode mode);

  /// The per-axis turn in degrees from `startEuler` to `endEuler` under `mode`.
  static glm::vec3 Change(glm::vec3 startEuler, glm::vec3 endEuler, RotateMode mode);

  void Start() override;
  void Write(float t, Ease ease) override;
  void WriteExact(bool atEnd) override;

 private:
  std::function<glm::quat()> getter_;
  std::function<void(glm::quat)> setter_;
  glm::vec3 endEuler_;
  RotateMode mode_;
  glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 startEuler_{0.0f};
  glm::vec3 change_{0.0f};
};

}  // namespace engine
