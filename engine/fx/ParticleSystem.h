#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/fx/ParticleTypes.h"

namespace engine {

class EffectsSystem;
template <class C>
class Schema;

/// A small CPU particle emitter: while playing it emits particles (at a steady rate
/// and in bursts, over cycles of `duration` seconds) from its shape, and moves them
/// under gravity until their lifetime ends. The world's EffectsSystem steps it on
/// scaled time after LateUpdate, so it stands still while the time scale is 0. The
/// renderer draws particles() as camera-facing quads. A disabled system (or one on an
/// inactive object) shows nothing: disabling stops it and clears its particles.
class ParticleSystem : public Component {
 public:
  /// Downward acceleration at a gravity modifier of 1, world units per second squared.
  static constexpr float kGravity = 9.81f;
  /// The shortest emission cycle, seconds; shorter durations are read as this.
  static constexpr float kMinDuration = 0.01f;

  static void Describe(Schema<ParticleSystem>& s);

  ParticleSystem() = default;
  ~ParticleSystem() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Seconds of one emission cycle.
  float duration = 5.0f;
  /// Whether a new cycle begins when one ends; otherwise emission stops after one.
  bool looping = true;
  /// Whether the system starts playing each time it is enabled.
  bool playOnAwake = true;
  /// Seconds each new particle lives.
  float startLifetime = 5.0f;
  /// World units per second each new particle flies at.
  float startSpeed = 5.0f;
  /// Quad edge of each new particle, world units.
  float startSize = 1.0f;
  /// RGBA in 0..1 of each new particle.
  glm::vec4 startColor{1.0f};
  /// Multiplies kGravity for the particles' downward acceleration; 0 floats.
  float gravityModifier = 0.0f;
  /// Particles per second while emitting.
  float emissionRate = 10.0f;
  /// Bursts of each cycle; a burst fires when the cycle's time passes its time.
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  /// Cone: degrees between the axis and the outermost direction, in [0, 90].
  float shapeAngle = 25.0f;
  /// Cone: radius of the base disc; sphere: radius of the ball; world units.
  float shapeRadius = 1.0f;
  /// Emission stops while this many particles live.
  int maxParticles = 1000;

  /// Starts emitting from the beginning of a cycle; nothing while already playing.
  /// With `withChildren`, the systems on every descendant object play too.
  void Play(bool withChildren = true);
  /// Stops emitting; the particles alive live out their lifetime unless `clear`
  /// removes them at once.
  void Stop(bool withChildren = true, bool clear = false);

  /// From Play until it has stopped: Stop, or a non-looping cycle ended with every
  /// particle gone.
  bool isPlaying() const { return playing_; }
  /// Whether new particles are still being emitted.
  bool isEmitting() const { return emitting_; }
  /// Seconds into the current emission cycle.
  double time() const { return cycleTime_; }
  /// The particles alive now, oldest first; read-only, valid until the next step.
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }

  /// One simulation step of `dt` scaled seconds: particles age, expire and move,
  /// then new ones are emitted. A step of 0 (or less) changes nothing. The
  /// EffectsSystem calls it once a frame.
  void Simulate(float dt);

 private:
  template <class F>
  void ForSelfAndChildren(bool withChildren, F&& action);
  void Age(float dt);
  void Emit(double dt);
  void Spawn(int count);
  float Uniform(float min, float max);
  glm::vec3 RandomUnitVector();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double cycleTime_ = 0.0;
  double rateCarry_ = 0.0;
  std::mt19937 random_{1u};
  EffectsSystem* registeredWith_ = nullptr;
  bool warnedNoEffects_ = false;
};

}  // namespace engine
