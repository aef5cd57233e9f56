/*
 * Starts a single rotation punch on its own transform and leaves the tween manager to run it.
 */
#include "Scripts/UI/Input/Boosters/AnimationBoostUi.h"

#include <glm/vec3.hpp>

#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

void AnimationBoostUi::Describe(engine::Schema<AnimationBoostUi>& s) {
  s.Field("punch", &AnimationBoostUi::punch)
      .Field("duration", &AnimationBoostUi::duration)
      .Field("dibrato", &AnimationBoostUi::dibrato);
}

void AnimationBoostUi::Start() {
  // A loop count of -1 never ends, and Yoyo reverses every second pass, so with the default
  // duration of 3 s a full forward and backward cycle takes 6 s.
  engine::TransformTweens(world().Get<engine::TweenManager>())
      .PunchRotation(transform(), glm::vec3(0.0f, 0.0f, punch), duration, dibrato, 1.0f)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

ENGINE_COMPONENT(AnimationBoostUi);
