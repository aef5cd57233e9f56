/*
 * Tracks a world's enabled cameras and picks the main one afresh on each call, so a changed depth
 * or tag counts at once.
 */
#include "engine/camera/Cameras.h"

#include <algorithm>
#include <memory>

#include "engine/camera/CameraComponent.h"
#include "engine/core/World.h"

namespace engine {

Cameras& Cameras::In(World& world) {
  if (Cameras* cameras = world.Find<Cameras>()) return *cameras;
  return world.Add(std::make_unique<Cameras>());
}

void Cameras::Add(CameraComponent& camera) {
  if (std::find(enabled_.begin(), enabled_.end(), &camera) == enabled_.end()) enabled_.push_back(&camera);
}

void Cameras::Remove(CameraComponent& camera) { std::erase(enabled_, &camera); }

CameraComponent* Cameras::main() const {
  const bool anyTagged = std::any_of(enabled_.begin(), enabled_.end(), [](const CameraComponent* c) { return c->taggedMain; });
  CameraComponent* best = nullptr;
  for (CameraComponent* camera : enabled_) {
    // One tag shuts out the untagged cameras whatever their depth: a tagged camera at depth 3
    // beats an untagged one at -5.
    if (anyTagged && !camera->taggedMain) continue;
    // The strict comparison is what keeps the earlier camera on a tie.
    if (!best || camera->depth < best->depth) best = camera;
  }
  return best;
}

void Cameras::SetScreenSize(glm::ivec2 pixels) { screenSize_ = glm::max(pixels, glm::ivec2(0)); }

}  // namespace engine
