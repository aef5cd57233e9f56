/*
 * Turns each request into a getter and a setter over one transform property, hands the pair to the
 * manager and ties the new tween to the life of the transform's object. The single-axis moves
 * share one helper, and the punches also pass a key made of the transform's address and a property
 * number. No state is kept here between calls.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Which property of a transform a punch drives, for the punch key.
enum PunchProperty { kPunchPosition = 1, kPunchScale, kPunchRotation };

}  // namespace

TweenHandle TransformTweens::Move(Transform& transform, glm::vec3 end, float duration) const {
  // The lambdas outlive this call, so they capture the address by value. Tween::Pass checks the
  // target's life before it calls a setter, which is why SetTarget must stay in every chain that
  // captures this pointer.
  Transform* t = &transform;
  return tweens_
      .To([t] { return t->position(); }, [t](glm::vec3 v) { t->SetPosition(v); }, end,
          duration)
      .SetTarget(transform.life());
}

TweenHandle TransformTweens::MoveLocal(Transform& transform, glm::vec3 end,
                                       float duration) const {
  Transform* t = &transform;
  return tweens_
      .To([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); },
          end, duration)
      .SetTarget(transform.life());
}

// Shared body of the six single-axis moves. `axis` indexes the vector directly, so it must be 0, 1
// or 2, and `local` selects the same space for reading and writing.
TweenHandle TransformTweens::MoveAxis(Transform& transform, int axis, bool local, float end,
                                      float duration) const {
  Transform* t = &transform;
  // Copied into both lambdas below, so the start value and the later writes use the same space.
  auto read = [t, local] { return local ? t->localPosition() : t->position(); };
  return tweens_
      .To([read, axis] { return read()[axis]; },
          // The other axes are read afresh on every write, so whatever else moves them
          // in between is kept.
          [t, read, axis, local](float v) {
            // With the position at (1, 2, 3) and v = 4 on axis 0 this writes (4, 2, 3), so a MoveX
            // and a MoveY can run on one transform together.
            glm::vec3 p = read();
            p[axis] = v;
            if (local) {
              t->SetLocalPosition(p);
            } else {
              t->SetPosition(p);
            }
          },
          end, duration)
      .SetTarget(transform.life());
}

TweenHandle TransformTweens::MoveX(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 0, false, end, duration);
}
TweenHandle TransformTweens::MoveY(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 1, false, end, duration);
}
TweenHandle TransformTweens::MoveZ(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 2, false, end, duration);
}
TweenHandle TransformTweens::MoveLocalX(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 0, true, end, duration);
}
TweenHandle TransformTweens::MoveLocalY(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 1, true, end, duration);
}
TweenHandle TransformTweens::MoveLocalZ(Transform& transform, float end, float duration) const {
  return MoveAxis(transform, 2, true, end, duration);
}

TweenHandle TransformTweens::Scale(Transform& transform, glm::vec3 end, float duration) const {
  Transform* t = &transform;
  return tweens_
      .To([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, end,
          duration)
      .SetTarget(transform.life());
}

// The mode matters when the angles cross zero: from 350 to 10 degrees, Fast turns by +20, while
// FastBeyond360 turns by -340.
TweenHandle TransformTweens::Rotate(Transform& transform, glm::vec3 euler, float duration,
                                    RotateMode mode) const {
  Transform* t = &transform;
  return tweens_
      .Rotate([t] { return t->rotation(); }, [t](glm::quat q) { t->SetRotation(q); }, euler,
              duration, mode)
      .SetTarget(transform.life());
}

// The start is read from the local rotation, so `euler` is measured in that same local space.
TweenHandle TransformTweens::RotateLocal(Transform& transform, glm::vec3 euler, float duration,
                                         RotateMode mode) const {
  Transform* t = &transform;
  return tweens_
      .Rotate([t] { return t->localRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); },
              euler, duration, mode)
      .SetTarget(transform.life());
}

// Works on the local position, not the world position that Move drives. If the property rests at x
// = 0 and a second punch begins while the first holds it at 0.3, the shared key lets the second
// one start from 0. The default vibrato of 10 over 0.5 seconds gives five segments.
TweenHandle TransformTweens::PunchPosition(Transform& transform, glm::vec3 punch,
                                           float duration, int vibrato,
                                           float elasticity) const {
  Transform* t = &transform;
  return tweens_
      .Punch([t] { return t->localPosition(); }, [t](glm::vec3 v) { t->SetLocalPosition(v); },
             punch, duration, vibrato, elasticity, PunchKey{t, kPunchPosition})
      .SetTarget(transform.life());
}

// The property number differs from the position punch's, so both can run on one transform without
// taking each other's rest value. A punch writes rest plus offset as a whole value, so a Scale
// tween running at the same time is not added to it; the later write wins.
TweenHandle TransformTweens::PunchScale(Transform& transform, glm::vec3 punch, float duration,
                                        int vibrato, float elasticity) const {
  Transform* t = &transform;
  return tweens_
      .Punch([t] { return t->localScale(); }, [t](glm::vec3 v) { t->SetLocalScale(v); }, punch,
             duration, vibrato, elasticity, PunchKey{t, kPunchScale})
      .SetTarget(transform.life());
}

// The punch is added to the Euler angles axis by axis rather than composed as a rotation, so (0,
// 0, 15) swings z by up to 15 degrees about its rest angle.
TweenHandle TransformTweens::PunchRotation(Transform& transform, glm::vec3 punch,
                                           float duration, int vibrato,
                                           float elasticity) const {
  Transform* t = &transform;
  return tweens_
      .Punch([t] { return t->localEulerAngles(); },
             [t](glm::vec3 v) { t->SetLocalEulerAngles(v); }, punch, duration, vibrato,
             elasticity, PunchKey{t, kPunchRotation})
      .SetTarget(transform.life());
}

}  // namespace engine
