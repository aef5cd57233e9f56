#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {
class Prefab;
}

/// The game's one-shot visual effects: places a fresh copy of an effect template,
/// plays its particles and lets it remove itself a second later.
class FxManager : public engine::Component {
 public:
  /// The index into `particles`.
  enum class VfxType : std::int32_t { took = 0 };

  /// Scaled seconds an effect copy lives.
  static constexpr float kEffectLifetime = 1.0f;

  static void Describe(engine::Schema<FxManager>& s);

  /// Copies the template of `vfxType` to `createPosition` (world units) with the Euler
  /// angles `rotation` (degrees), at the top level of the active scene; plays the
  /// particle system on the copy's own object with its children's; destroys the copy
  /// kEffectLifetime later. Throws std::out_of_range for a type outside the table.
  void PlayVFX(VfxType vfxType, glm::vec3 createPosition, glm::vec3 rotation);

  /// One effect template per VfxType, at the index of its value; each carries a
  /// particle system on its own object.
  std::vector<std::shared_ptr<const engine::Prefab>> particles;
};
