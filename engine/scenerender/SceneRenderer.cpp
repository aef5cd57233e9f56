/*
 * Runs a world's drawing: each frame the builder refills one RenderList, the renderer draws it and
 * the window swaps. Whether the renderer still exists is the single sign of being attached, so
 * drawing and screenshots check it before they touch the window. Detach clears both.
 */
#include "engine/scenerender/SceneRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Window.h"

namespace engine {

SceneRenderer::SceneRenderer(World& world, Window& window, std::unique_ptr<Renderer> renderer)
    : window_(&window), renderer_(std::move(renderer)), builder_(world) {}

SceneRenderer::~SceneRenderer() { Detach(); }

void SceneRenderer::Draw() {
  if (!renderer_) return;
  builder_.Fill(list_, window_->DrawableSize());
  renderer_->Render(list_);
  ++framesDrawn_;
}

void SceneRenderer::RenderFrame() {
  if (!renderer_) return;
  Draw();
  window_->Swap();
}

RenderStatus SceneRenderer::Screenshot(const std::string& path) {
  if (!renderer_) return RenderStatus::Fail("screenshot " + path + ": the window is closed");
  // The frame shown was swapped away; drawing the same list again gives its picture.
  if (framesDrawn_ == 0) {
    builder_.Fill(list_, window_->DrawableSize());
    // Counted as a frame, so another screenshot before the next Draw reuses this list instead of
    // filling it again.
    ++framesDrawn_;
  }
  renderer_->Render(list_);
  RenderStatus written = renderer_->Screenshot(path);
  if (!written) return RenderStatus::Fail("screenshot " + path + ": " + written.error);
  return written;
}

void SceneRenderer::Detach() {
  // Makes a second call harmless: the destructor runs this again after an explicit Detach, when
  // the window pointer is already null.
  if (!renderer_) return;
  // The GL objects belong to the window's context.
  window_->MakeCurrent();
  renderer_.reset();
  window_ = nullptr;
}

RenderResult<SceneRenderer*> InstallSceneRenderer(World& world, Window& window, const RendererOptions& options) {
  // When one exists, the window and options passed in are not used, and no second frame step is
  // added.
  if (SceneRenderer* existing = world.Find<SceneRenderer>()) return RenderResult<SceneRenderer*>::Ok(existing);
  RenderResult<std::unique_ptr<Renderer>> made = Renderer::Create(window, options);
  if (!made) return RenderResult<SceneRenderer*>::Fail(made.error);
  SceneRenderer& scene = world.Add(std::make_unique<SceneRenderer>(world, window, std::move(*made.value)));
  // Looked up each frame rather than captured, so the step never outlives it.
  world.AddFrameStep(FrameStage::Render, "render", [&world] {
    if (SceneRenderer* current = world.Find<SceneRenderer>()) current->RenderFrame();
  });
  return RenderResult<SceneRenderer*>::Ok(&scene);
}

}  // namespace engine
