/*
 * Builds tweens from getter and setter pairs and drives them from one list kept in creation order.
 * To, Rotate and Punch check their callables, then go through Add, which wraps a track in a shared
 * Tween, appends it and returns a handle. Advance passes time to the listed tweens and afterwards
 * drops the inactive ones, while KillAll removes nothing from the list itself. A punch also gets a
 * lookup into this same list, to find the rest value of a running punch with its key.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/PunchPath.h"
#include "engine/tween/PunchTrack.h"
#include "engine/tween/RotateTrack.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTrack.h"

namespace engine {

TweenManager::TweenManager(Log& log) : log_(log) {}

TweenManager::~TweenManager() = default;

void TweenManager::Advance(float dt, float udt) {
  // A pass started from inside a tween callback would advance tweens twice a frame.
  if (advancing_) return;
  advancing_ = true;
  // Tweens appended by callbacks lie past `count`, so they wait for the next pass.
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy: a callback may append tweens and move the vector's storage.
    std::shared_ptr<Tween> tween = tweens_[i];
    tween->Pass(dt, udt);
  }
  // Erasing waits until the loop is over, since removing entries earlier would shift the indices
  // still to be visited. A tween ended by an earlier callback of this pass is therefore still
  // listed and still gets its Pass call. The erase keeps the order of the survivors, which the
  // write order depends on.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return !tween->IsActive(); });
  advancing_ = false;
}

template <class Track, class... A>
TweenHandle TweenManager::Add(float duration, A&&... args) {
  auto tween = std::make_shared<Tween>(std::make_unique<Track>(std::forward<A>(args)...),
                                       duration, log_);
  tweens_.push_back(tween);
  return TweenHandle(tween);
}

namespace {

// An empty std::function throws when called, so both are tested before a track is built. On
// failure the caller returns an empty handle and the list is unchanged.
template <class G, class S>
bool Usable(const G& getter, const S& setter, Log& log) {
  if (getter && setter) return true;
  log.Warning("tween: a tween needs both a getter and a setter; none was started");
  return false;
}

}  // namespace

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                             float end, float duration) {
  if (!Usable(getter, setter, log_)) return {};
  return Add<ValueTrack<float>>(duration, std::move(getter), std::move(setter), end);
}

TweenHandle TweenManager::To(std::function<glm::vec2()> getter,
                             std::function<void(glm::vec2)> setter, glm::vec2 end,
                             float duration) {
  if (!Usable(getter, setter, log_)) return {};
  return Add<ValueTrack<glm::vec2>>(duration, std::move(getter), std::move(setter), end);
}

TweenHandle TweenManager::To(std::function<glm::vec3()> getter,
                             std::function<void(glm::vec3)> setter, glm::vec3 end,
                             float duration) {
  if (!Usable(getter, setter, log_)) return {};
  return Add<ValueTrack<glm::vec3>>(duration, std::move(getter), std::move(setter), end);
}

TweenHandle TweenManager::To(std::function<glm::vec4()> getter,
                             std::function<void(glm::vec4)> setter, glm::vec4 end,
                             float duration) {
  if (!Usable(getter, setter, log_)) return {};
  return Add<ValueTrack<glm::vec4>>(duration, std::move(getter), std::move(setter), end);
}

TweenHandle TweenManager::Rotate(std::function<glm::quat()> getter,
                                 std::function<void(glm::quat)> setter, glm::vec3 endEuler,
                                 float duration, RotateMode mode) {
  if (!Usable(getter, setter, log_)) return {};
  return Add<RotateTrack>(duration, std::move(getter), std::move(setter), endEuler, mode);
}

TweenHandle TweenManager::Punch(std::function<glm::vec3()> getter,
                                std::function<void(glm::vec3)> setter, glm::vec3 punch,
                                float duration, int vibrato, float elasticity, PunchKey key) {
  if (!Usable(getter, setter, log_)) return {};
  // The manager owns every tween, so the lookup never outlives it.
  PunchTrack::RestLookup lookup = [this](const PunchKey& k) { return RunningPunchRest(k); };
  // The `this` held by the lookup keeps its meaning because the manager can be neither copied nor
  // moved.
  return Add<PunchTrack>(duration, std::move(getter), std::move(setter),
                         PunchPath(punch, duration, vibrato, elasticity), key, std::move(lookup));
}

// Walks the list from the newest tween back, so when several running punches share a key, the
// latest-created one answers.
std::optional<glm::vec3> TweenManager::RunningPunchRest(const PunchKey& key) const {
  for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it) {
    const Tween& tween = **it;
    // Ended tweens stay listed until the sweep in Advance, and one still in its delay has not read
    // its start value, so neither may supply a rest value.
    if (!tween.IsActive() || !tween.IsStarted() || !tween.TargetAlive()) continue;
    if (auto rest = tween.track().PunchRest(key)) return rest;
  }
  return std::nullopt;
}

int TweenManager::KillAll(const std::shared_ptr<Life>& target, bool complete) {
  // Without this check a null target would equal the null target of every tween that has none, and
  // would kill them all.
  if (!target) return 0;
  int killed = 0;
  // Only the tweens there now: completion callbacks may start new ones.
  std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    // IsActive is asked at each turn, as a completion callback may have ended a later match. If
    // three match and the first one's callback ends the second, the result is 2.
    if (tween->target != target || !tween->IsActive()) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

// Counts rather than taking the list's size, because ended tweens remain in it until Advance
// sweeps them.
std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(
      tweens_.begin(), tweens_.end(),
      [](const std::shared_ptr<Tween>& tween) { return tween->IsActive(); }));
}

}  // namespace engine
