/*
 * Spawns a short-lived copy of an effect template and starts its particles. PlayVFX checks the
 * type and the template before it creates anything, so those two failures leave no object in the
 * scene. Once a copy exists, both ways out schedule its removal.
 */
#include "Scripts/Managers/FxManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"

void FxManager::PlayVFX(VfxType vfxType, glm::vec3 createPosition, glm::vec3 rotation) {
  const auto number = static_cast<std::int32_t>(vfxType);
  // The sign is tested before the cast, because a negative number would turn into a huge index. An
  // empty table rejects even type 0.
  if (number < 0 || static_cast<std::size_t>(number) >= particles.size()) {
    throw std::out_of_range("FxManager has no effect template for type " + std::to_string(number) +
                            " (it holds " + std::to_string(particles.size()) + ")");
  }
  const std::shared_ptr<const engine::Prefab>& prefab = particles[static_cast<std::size_t>(number)];
  if (!prefab) throw engine::NullReference("FxManager.particles[" + std::to_string(number) + "] is not set");

  engine::SceneObject& copy = world().Instantiate(*prefab, createPosition, engine::EulerToQuat(rotation));
  // Looks on the copy itself, so a template whose particle system sits only on a child ends in the
  // throw below.
  engine::Ref<engine::ParticleSystem> system = copy.GetComponent<engine::ParticleSystem>();
  if (!system) {
    // A copy that cannot play is still removed on time.
    world().Destroy(copy, kEffectLifetime);
    throw engine::NullReference("effect template '" + prefab->name() + "' has no ParticleSystem on its own object");
  }
  system->Play(true);
  world().Destroy(copy, kEffectLifetime);
}

void FxManager::Describe(engine::Schema<FxManager>& s) { s.Field("particles", &FxManager::particles); }

ENGINE_COMPONENT(FxManager);
