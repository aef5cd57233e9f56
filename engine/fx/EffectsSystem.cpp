/*
 * Keeps a list of borrowed ParticleSystem pointers and steps them from one LateSystems frame step.
 */
#include "engine/fx/EffectsSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void EffectsSystem::Simulate(float dt) {
  for (ParticleSystem* system : systems_) system->Simulate(dt);
}

std::size_t EffectsSystem::particleCount() const {
  std::size_t count = 0;
  for (const ParticleSystem* system : systems_) count += system->particleCount();
  return count;
}

// A repeated add is ignored, since a system listed twice would be simulated twice per frame.
void EffectsSystem::Add(ParticleSystem& system) {
  if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void EffectsSystem::Remove(ParticleSystem& system) { std::erase(systems_, &system); }

EffectsSystem& InstallEffects(World& world) {
  if (EffectsSystem* installed = world.Find<EffectsSystem>()) return *installed;
  EffectsSystem& effects = world.Add(std::make_unique<EffectsSystem>());
  // Capturing by reference works because the world owns both the step and the effects system.
  world.AddFrameStep(FrameStage::LateSystems, "particles",
                     [&world, &effects] { effects.Simulate(world.time().deltaTime); });
  return effects;
}

}  // namespace engine
