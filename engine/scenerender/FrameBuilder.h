#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/SpriteAtlas.h"
#include "engine/scenerender/CanvasDrawer.h"

namespace engine {

class World;
struct Material;
struct RenderList;

/// Fills a RenderList with what a world shows this frame, with no GL of its own
/// (so tests can read the list without a window): the main camera's pose, field of
/// view and clear colour; the enabled lights; every enabled mesh renderer on an
/// active object at its world pose, and the static batches; the live particles;
/// the UI of every enabled canvas; then the house advertisements over it all.
/// Without a main camera the world is not drawn and the screen clears to black.
class FrameBuilder {
 public:
  /// Sprites are drawn at this many atlas pixels per side.
  static constexpr int kSpriteCellSize = 128;

  /// `world` must outlive the builder.
  explicit FrameBuilder(World& world);
  FrameBuilder(const FrameBuilder&) = delete;
  FrameBuilder& operator=(const FrameBuilder&) = delete;

  /// Clears `list` and fills it for a drawable of `screen` pixels.
  void Fill(RenderList& list, glm::ivec2 screen);

  const SpriteAtlas& atlas() const { return atlas_; }
  CanvasDrawer& canvases() { return canvases_; }

 private:
  void AddMeshes(RenderList& list);
  void AddParticles(RenderList& list);

  World& world_;
  SpriteAtlas atlas_;
  CanvasDrawer canvases_;
  // Drawn on renderers that name no material.
  std::shared_ptr<const Material> fallback_;
};

}  // namespace engine
