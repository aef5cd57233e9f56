#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class ParticleSystem;
class World;

/// The world's particle simulation: every enabled ParticleSystem, stepped once a
/// frame on scaled time. The World owns it (InstallEffects puts it there); particle
/// systems add themselves when enabled and leave when disabled or destroyed.
class EffectsSystem {
 public:
  /// Steps every enabled system by `dt` scaled seconds, in the order they were
  /// enabled.
  void Simulate(float dt);

  /// The enabled systems, for drawing their particles; the list changes when a
  /// system is enabled, disabled or destroyed, so do not keep it across frames.
  const std::vector<ParticleSystem*>& systems() const { return systems_; }
  /// Particles alive over every enabled system.
  std::size_t particleCount() const;

  void Add(ParticleSystem& system);
  void Remove(ParticleSystem& system);
  /// A fresh seed for a new system's random sequence (1, 2, 3, ... per world).
  std::uint32_t NextSeed() { return nextSeed_++; }

 private:
  std::vector<ParticleSystem*> systems_;
  std::uint32_t nextSeed_ = 1;
};

/// Adds an EffectsSystem to `world` and steps it once a frame after LateUpdate with
/// the frame's scaled time. Returns the system, which lives as long as the world; a
/// second call returns the first.
EffectsSystem& InstallEffects(World& world);

}  // namespace engine
