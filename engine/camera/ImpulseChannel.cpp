/*
 * Stores each impulse with its own copy of the shape settings and sums their shake on demand.
 * Offset works from elapsed time alone and changes nothing, so several listeners can ask in one
 * frame without affecting each other.
 */
#include "engine/camera/ImpulseChannel.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/camera/ImpulseDefinition.h"

namespace engine {
namespace {

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

ImpulseChannel::ImpulseChannel(std::uint32_t seed) : rng_(seed) {}

void ImpulseChannel::Add(const ImpulseDefinition& definition, glm::vec3 position, glm::vec3 velocity, float now) {
  RemoveExpired(now);
  if (!Finite(position) || !Finite(velocity) || !std::isfinite(now)) return;
  const float magnitude = glm::length(velocity);
  // Written as a negation so that a NaN length is turned away along with zero.
  if (!(magnitude > 0.0f)) return;
  // Up to 100 s into the signal, so overlapping impulses are out of step.
  const float offset = static_cast<float>(rng_() >> 8) * (100.0f / 16777216.0f);
  impulses_.push_back({position, velocity, magnitude, now, offset, definition.envelope, definition.signal,
                       definition.impactRadius, definition.dissipationDistance});
}

float ImpulseChannel::Attenuation(const Impulse& impulse, glm::vec3 listener) {
  const float distance = glm::distance(impulse.position, listener);
  if (!std::isfinite(distance)) return 0.0f;
  if (distance <= impulse.impactRadius) return 1.0f;
  // Without a fade distance the shake stops at the radius, and the division below is never by
  // zero.
  if (!(impulse.dissipationDistance > 0.0f)) return 0.0f;
  // With radius 100 and fade 1000, a listener 600 away has u = 0.5 and feels 0.5 of the shake;
  // from 1100 on it feels none.
  const float u = std::min(1.0f, (distance - impulse.impactRadius) / impulse.dissipationDistance);
  return 1.0f - u * u * (3.0f - 2.0f * u);
}

glm::vec3 ImpulseChannel::Offset(glm::vec3 listener, float now) const {
  glm::vec3 sum(0.0f);
  for (const Impulse& impulse : impulses_) {
    const float t = now - impulse.startTime;
    const float strength = impulse.envelope.Value(t, impulse.magnitude);
    if (strength <= 0.0f) continue;
    const float attenuation = Attenuation(impulse, listener);
    if (attenuation <= 0.0f) continue;
    sum += impulse.signal.Value(t + impulse.signalOffset) * (impulse.magnitude * strength * attenuation);
  }
  return sum;
}

void ImpulseChannel::RemoveExpired(float now) {
  std::erase_if(impulses_, [now](const Impulse& impulse) {
    return now - impulse.startTime > impulse.envelope.Duration(impulse.magnitude);
  });
}

}  // namespace engine
