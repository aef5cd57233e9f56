/*
 * Gathers one frame of a world into a RenderList, rebuilt from nothing on each Fill. With a main
 * camera it takes the view, lights, meshes and particles; without one it sets a default camera and
 * a black clear colour. The UI follows in both cases, and the advertisements come last so that
 * they end up over it. Canvases and advertisements draw from the one atlas built in the
 * constructor.
 */
#include "engine/scenerender/FrameBuilder.h"

#include <cmath>
#include <memory>

#include <glm/matrix.hpp>

#include "engine/camera/CameraComponent.h"
#include "engine/camera/Cameras.h"
#include "engine/camera/Lights.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/render/Material.h"
#include "engine/render/RenderList.h"
#include "engine/scenerender/AdOverlay.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"
#include "engine/scenerender/RenderRegistry.h"
#include "engine/scenerender/StaticBatch.h"

namespace engine {

// The canvas drawer keeps a reference to `atlas_`, so `atlas_` has to stay declared before
// `canvases_`: members are built in declaration order and destroyed in reverse.
FrameBuilder::FrameBuilder(World& world)
    : world_(world),
      atlas_(SpriteAtlas::Build(kSpriteCellSize)),
      canvases_(atlas_, world.log()),
      fallback_(std::make_shared<const Material>(MaterialLibrary::Fallback())) {}

void FrameBuilder::Fill(RenderList& list, glm::ivec2 screen) {
  list.Clear();
  list.lighting = Lighting{};
  const CameraComponent* main = Cameras::In(world_).main();
  list.drawWorld = main != nullptr;
  if (main) {
    list.camera = main->View();
    list.clearColour = main->clearColour;
    Lights::In(world_).Fill(list.lighting);
    AddMeshes(list);
    AddParticles(list);
  } else {
    list.camera = Camera{};
    list.clearColour = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  }
  // A null camera makes the drawer leave out world canvases, while overlay canvases still appear.
  canvases_.Append(world_, main ? &list.camera : nullptr, screen, world_.time().unscaledDeltaTime, list.ui);
  if (const LocalAdsNetwork* ads = world_.Find<LocalAdsNetwork>()) AdOverlay::Append(*ads, atlas_, screen, list.ui);
}

void FrameBuilder::AddMeshes(RenderList& list) {
  RenderRegistry& registry = RenderRegistry::In(world_);
  for (MeshRenderer* renderer : registry.renderers()) {
    // Batched renderers reach the list through their StaticBatch below; adding them here too would
    // draw them twice.
    if (renderer->batched()) continue;
    MeshFilter* filter = renderer->filter();
    std::shared_ptr<const Mesh> mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) continue;
    const glm::mat4 transform = renderer->transform().localToWorldMatrix();
    // Shrunk to nothing (a pick-up at the end of its tween): nothing to see, and no
    // normal matrix to light it with.
    const float determinant = glm::determinant(glm::mat3(transform));
    // The determinant grows with the cube of a uniform scale, so a scale of 0.00001 gives about
    // 1e-15 and is skipped. The absolute value keeps mirrored meshes, whose determinant is
    // negative.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) continue;
    MeshDraw draw;
    draw.mesh = std::move(mesh);
    draw.material = renderer->material ? std::shared_ptr<const Material>(renderer->material) : fallback_;
    draw.transform = transform;
    draw.blobShadowRadius = renderer->blobShadowRadius;
    draw.blobShadowGroundY = renderer->blobShadowGroundY;
    list.meshes.push_back(std::move(draw));
  }
  for (StaticBatch* batch : registry.batches()) {
    // Marks where this batch's draws begin, so that only the new ones are checked for a missing
    // material.
    const std::size_t first = list.meshes.size();
    batch->AppendDraws(list.meshes);
    for (std::size_t i = first; i < list.meshes.size(); ++i) {
      if (!list.meshes[i].material) list.meshes[i].material = fallback_;
    }
  }
}

void FrameBuilder::AddParticles(RenderList& list) {
  const EffectsSystem* effects = world_.Find<EffectsSystem>();
  if (!effects) return;
  for (const ParticleSystem* system : effects->systems()) {
    for (const Particle& particle : system->particles()) {
      ParticleDraw draw;
      draw.position = particle.position;
      draw.size = particle.size;
      draw.colour = particle.color;
      list.particles.push_back(draw);
    }
  }
}

}  // namespace engine
