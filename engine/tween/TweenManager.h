#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/PunchKey.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Log;
struct Life;

/// Owns and advances the tweens of one world. A plain object: the world owns one and
/// calls Advance once per frame, at the tween step (after the per-frame callbacks and
/// the engine's waiting steps). Tweens drive a property through a getter and a setter;
/// the start value is read at the tween's first pass after its delay.
class TweenManager {
 public:
  /// `log` receives a warning for every exception a tween's getter, setter or
  /// callback throws; it must outlive the manager.
  explicit TweenManager(Log& log);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// One tween pass: every tween that existed when the call began advances by `dt`
  /// (scaled seconds) or, if unscaled, by `udt` (real seconds), in creation order, so
  /// of two tweens on one property the later-created one writes last. Tweens created
  /// during the pass (in a callback) first advance in the next one.
  void Advance(float dt, float udt);

  /// Tweens a value from its start to `end` over `duration` seconds. The getter and
  /// setter are kept until the tween ends; an empty one gives an empty handle (and a
  /// warning). A colour is a glm::vec4 rgba in 0..1.
  TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration);
  TweenHandle To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter,
                 glm::vec2 end, float duration);
  TweenHandle To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                 glm::vec3 end, float duration);
  TweenHandle To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 glm::vec4 end, float duration);

  /// Turns a rotation to the Euler angles `endEuler` (degrees, Z then X then Y) over
  /// `duration` seconds, interpolating the angles as `mode` says.
  TweenHandle Rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                     glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

  /// Punches a vector by `punch` and lets it swing back to its rest value over
  /// `duration` seconds: `vibrato` swings per second, `elasticity` in [0, 1] scales
  /// the swings opposite to the punch. Every segment eases out-quad; SetEase does
  /// not apply. With a non-empty `key`, a punch that starts while another punch of
  /// the same key runs starts from that punch's rest value.
  TweenHandle Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                    glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                    PunchKey key = {});

  /// Kills every active tween whose target is `target` (with `complete`, each writes
  /// its end and runs its callback first). Returns how many were killed.
  int KillAll(const std::shared_ptr<Life>& target, bool complete = false);

  /// How many tweens are still active.
  std::size_t ActiveCount() const;

 private:
  template <class Track, class... A>
  TweenHandle Add(float duration, A&&... args);
  std::optional<glm::vec3> RunningPunchRest(const PunchKey& key) const;

  Log& log_;
  std::vector<std::shared_ptr<Tween>> tweens_;
  bool advancing_ = false;
};

}  // namespace engine
