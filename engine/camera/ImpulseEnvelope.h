#pragma once

namespace engine {

/// How strongly a shake impulse acts over its life: a rise over the attack, full
/// strength through the sustain, then a smooth fall to nothing over the decay.
/// With scaleWithImpact, an impact stronger than 1 stretches all three phases by
/// the square root of its magnitude (4 lasts twice as long), so big hits ring on.
class ImpulseEnvelope {
 public:
  /// Seconds (scaled time).
  float attackTime = 0.0f;
  float sustainTime = 0.2f;
  float decayTime = 0.7f;
  bool scaleWithImpact = true;

  /// The factor the phases are stretched by for an impact of `magnitude`: at least 1.
  float TimeStretch(float magnitude) const;
  /// Seconds from the impact until the envelope reaches 0.
  float Duration(float magnitude) const;
  /// Strength in [0, 1] at `t` seconds after the impact; 0 before it and after the end.
  float Value(float t, float magnitude) const;
};

}  // namespace engine
