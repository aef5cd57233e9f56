/*
 * Sets up the drawing passes and their caches for one window, runs them for each frame and reads
 * finished frames back. Create does every step that can fail, so a Renderer that reaches the
 * caller has all its parts. Each frame clears, draws the world and then the UI, with both passes
 * sharing the GPU cache and the stats.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include "engine/render/GpuCache.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiPass.h"
#include "engine/render/Window.h"
#include "engine/render/WorldPass.h"

namespace engine {

RenderResult<std::unique_ptr<Renderer>> Renderer::Create(Window& window, const RendererOptions& options) {
  using Result = RenderResult<std::unique_ptr<Renderer>>;
  window.MakeCurrent();
  // From here on a failed step destroys this half-built renderer on return, which frees whatever
  // was already made.
  std::unique_ptr<Renderer> renderer(new Renderer(window));
  renderer->options_ = options;
  auto fonts = FontCache::Open(options.fontPath);
  if (!fonts) return Result::Fail(fonts.error);
  renderer->fonts_ = std::move(*fonts.value);
  // The text cache is built on the font cache, so the fonts must come first.
  renderer->text_ = std::make_unique<TextCache>(*renderer->fonts_, options.textTextureCapacity,
                                                options.textLayoutCapacity);
  renderer->gpu_ = std::make_unique<GpuCache>();
  auto world = WorldPass::Create(window.IsGles());
  if (!world) return Result::Fail(world.error);
  renderer->world_ = std::move(*world.value);
  auto ui = UiPass::Create(window.IsGles());
  if (!ui) return Result::Fail(ui.error);
  renderer->ui_ = std::move(*ui.value);
  // Clockwise fronts, as the engine's meshes are wound.
  glFrontFace(GL_CW);
  return Result::Ok(std::move(renderer));
}

Renderer::Renderer(Window& window) : window_(window) {}

// The members are destroyed after this body has run, so their clean-up finds the right context.
Renderer::~Renderer() {
  // GL objects belong to this window's context; make sure it is the current one.
  window_.MakeCurrent();
}

void Renderer::Render(const RenderList& list) {
  window_.MakeCurrent();
  stats_ = {};
  glm::ivec2 size = window_.DrawableSize();
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the scissor box and the depth mask, so state left by an earlier draw could
  // otherwise leave part of the old frame or its depth behind.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(list.clearColour.r, list.clearColour.g, list.clearColour.b, list.clearColour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (list.drawWorld) world_->Draw(list, size, *gpu_, stats_);
  ui_->Draw(list.ui, size, *gpu_, *text_, stats_);
  // An interval of 0 or less turns sweeping off and also avoids a modulo by zero; 120 sweeps on
  // frames 120, 240 and so on.
  if (options_.sweepInterval > 0 && ++frame_ % options_.sweepInterval == 0) gpu_->Sweep();
}

std::optional<glm::u8vec4> Renderer::ReadPixel(int x, int y) const {
  glm::ivec2 size = window_.DrawableSize();
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) return std::nullopt;
  window_.MakeCurrent();
  glm::u8vec4 pixel(0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel[0]);
  return pixel;
}

Bitmap Renderer::ReadFrame() const {
  glm::ivec2 size = window_.DrawableSize();
  Bitmap image = Bitmap::Blank(size.x, size.y);
  if (!image.Valid()) return image;
  window_.MakeCurrent();
  // Packs rows without padding, whatever alignment was set before; at 8, a row 3 pixels wide would
  // take 16 bytes instead of 12.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL reads the bottom row first; image files start at the top.
  image.FlipRows();
  return image;
}

RenderStatus Renderer::Screenshot(const std::string& path) const {
  Bitmap frame = ReadFrame();
  // A screenshot is what the screen showed, which has no transparency.
  for (std::size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
  return WritePng(frame, path);
}

}  // namespace engine
