/*
 * Computes a shake's strength over time from three phases, stretched by one common factor so that
 * Value and Duration agree on when it ends.
 */
#include "engine/camera/ImpulseEnvelope.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float SmoothStep(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

// NaN fails the comparison too and becomes 0.
float NonNegative(float v) { return v > 0.0f ? v : 0.0f; }

}  // namespace

float ImpulseEnvelope::TimeStretch(float magnitude) const {
  if (!scaleWithImpact || !(magnitude > 1.0f) || !std::isfinite(magnitude)) return 1.0f;
  return std::sqrt(magnitude);
}

float ImpulseEnvelope::Duration(float magnitude) const {
  return (NonNegative(attackTime) + NonNegative(sustainTime) + NonNegative(decayTime)) *
         TimeStretch(magnitude);
}

float ImpulseEnvelope::Value(float t, float magnitude) const {
  if (!(t >= 0.0f)) return 0.0f;
  const float s = TimeStretch(magnitude);
  const float attack = NonNegative(attackTime) * s;
  const float sustain = NonNegative(sustainTime) * s;
  const float decay = NonNegative(decayTime) * s;
  // A zero attack never gets here, since t is at least 0, so the division is sound.
  if (t < attack) return SmoothStep(t / attack);
  t -= attack;
  if (t <= sustain) return 1.0f;
  t -= sustain;
  if (t >= decay) return 0.0f;
  // With the default times and magnitude 4 the stretch is 2: at 1.1 s, 0.7 s of the 1.4 s decay
  // has passed, giving 0.5.
  return 1.0f - SmoothStep(t / decay);
}

}  // namespace engine
