#include "engine/tween/PunchTrack.h"

#include <utility>

namespace engine {

PunchTrack::PunchTrack(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                       PunchPath path, PunchKey key, RestLookup runningRest)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      path_(std::move(path)),
      key_(key),
      runningRest_(std::move(runningRest)) {}

void PunchTrack::Start() {
  // Starting from a running punch's rest value, not its mid-punch value, keeps
  // overlapping punches from leaving the property displaced for good.
  std::optional<glm::vec3> running;
  if (!key_.Empty() && runningRest_) running = runningRest_(key_);
  rest_ = running ? *running : getter_();
  started_ = true;
}

void PunchTrack::Write(float t, Ease) { setter_(rest_ + path_.Evaluate(t)); }

void PunchTrack::WriteExact(bool atEnd) {
  setter_(atEnd ? rest_ + path_.Offset(path_.SegmentCount() - 1) : rest_);
}

std::optional<glm::vec3> PunchTrack::PunchRest(const PunchKey& key) const {
  if (!started_ || key_.Empty() || !(key == key_)) return std::nullopt;
  return rest_;
}

}  // namespace engine
