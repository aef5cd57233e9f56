#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderList.h"
#include "engine/render/RenderResult.h"
#include "engine/render/Renderer.h"
#include "engine/scenerender/FrameBuilder.h"

namespace engine {

class Window;
class World;

/// Draws a world into a window once per frame, at the frame loop's last step: one
/// reused RenderList is filled from the world (FrameBuilder) and drawn, then the
/// window shows it. A world system (InstallSceneRenderer). It owns the Renderer, and
/// with it every GL object of the window's context; Detach frees them and stops
/// drawing, and must run before the window closes (GameWindow does this).
class SceneRenderer {
 public:
  /// Use InstallSceneRenderer.
  SceneRenderer(World& world, Window& window, std::unique_ptr<Renderer> renderer);
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Fills the list and draws it, without showing it (the frame step shows it).
  void Draw();
  /// The frame step: Draw, then Window::Swap. Nothing once detached.
  void RenderFrame();
  /// Writes the frame last drawn to a PNG file at `path` (drawing the current state
  /// first if no frame has been drawn yet), or says why not.
  RenderStatus Screenshot(const std::string& path);
  /// Frees the GL objects and stops drawing; the window may then close.
  void Detach();
  bool attached() const { return renderer_ != nullptr; }

  /// The list drawn last.
  const RenderList& list() const { return list_; }
  FrameBuilder& builder() { return builder_; }
  /// Null once detached.
  Renderer* renderer() { return renderer_.get(); }
  /// Frames drawn so far.
  long framesDrawn() const { return framesDrawn_; }

 private:
  Window* window_;
  std::unique_ptr<Renderer> renderer_;
  FrameBuilder builder_;
  RenderList list_;
  long framesDrawn_ = 0;
};

/// Makes a renderer for `window` and plugs a SceneRenderer into the world's frame
/// loop at FrameStage::Render, or says why the renderer could not be made. A world
/// that already has one keeps it. `window` must stay open until the SceneRenderer is
/// detached or the world is gone.
RenderResult<SceneRenderer*> InstallSceneRenderer(World& world, Window& window, const RendererOptions& options = {});

}  // namespace engine
