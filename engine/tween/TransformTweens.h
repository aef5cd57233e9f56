#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Transform;
class TweenManager;

/// Starts tweens of a transform's position, rotation and scale on a manager. The
/// tweens hold the transform by address and take its object's Life as their target,
/// so destroying the object ends them silently at their next pass. Cheap to make: it
/// only refers to the manager, which must outlive it.
class TransformTweens {
 public:
  explicit TransformTweens(TweenManager& tweens) : tweens_(tweens) {}

  /// World position to `end` over `duration` seconds.
  TweenHandle Move(Transform& transform, glm::vec3 end, float duration) const;
  /// Local position to `end`.
  TweenHandle MoveLocal(Transform& transform, glm::vec3 end, float duration) const;
  /// One axis of the world position; the other two are left as they are each pass.
  TweenHandle MoveX(Transform& transform, float end, float duration) const;
  TweenHandle MoveY(Transform& transform, float end, float duration) const;
  TweenHandle MoveZ(Transform& transform, float end, float duration) const;
  /// One axis of the local position.
  TweenHandle MoveLocalX(Transform& transform, float end, float duration) const;
  TweenHandle MoveLocalY(Transform& transform, float end, float duration) const;
  TweenHandle MoveLocalZ(Transform& transform, float end, float duration) const;
  /// Local scale to `end`.
  TweenHandle Scale(Transform& transform, glm::vec3 end, float duration) const;
  /// World rotation to Euler angles `euler` (degrees).
  TweenHandle Rotate(Transform& transform, glm::vec3 euler, float duration,
                     RotateMode mode = RotateMode::Fast) const;
  /// Local rotation to Euler angles `euler` (degrees).
  TweenHandle RotateLocal(Transform& transform, glm::vec3 euler, float duration,
                          RotateMode mode = RotateMode::Fast) const;
  /// Punches the local position, local scale or local Euler angles (degrees) by
  /// `punch` and springs back; a punch started while another punch of the same
  /// property of this transform runs starts from that punch's rest value.
  TweenHandle PunchPosition(Transform& transform, glm::vec3 punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f) const;
  TweenHandle PunchScale(Transform& transform, glm::vec3 punch, float duration,
                         int vibrato = 10, float elasticity = 1.0f) const;
  TweenHandle PunchRotation(Transform& transform, glm::vec3 punch, float duration,
                            int vibrato = 10, float elasticity = 1.0f) const;

 private:
  TweenHandle MoveAxis(Transform& transform, int axis, bool local, float end,
                       float duration) const;

  TweenManager& tweens_;
};

}  // namespace engine
