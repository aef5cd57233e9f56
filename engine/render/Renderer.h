#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/FontCache.h"
#include "engine/render/Bitmap.h"
#include "engine/render/RenderResult.h"
#include "engine/render/RenderStats.h"

namespace engine {

class GpuCache;
class TextCache;
class UiPass;
class Window;
class WorldPass;
struct RenderList;

/// Settings of a Renderer.
struct RendererOptions {
  std::string fontPath = FontCache::kDefaultFontPath;
  /// How many string images and label layouts the text caches keep.
  std::size_t textTextureCapacity = 256;
  std::size_t textLayoutCapacity = 128;
  /// Frames between sweeps that free the GPU copies of assets that are gone.
  int sweepInterval = 120;
};

/// Draws RenderLists into a Window: the world from the list's camera, then the UI
/// over it in screen pixels. Holds the shaders, the GPU copies of meshes and textures,
/// and the fonts. The window must outlive it.
class Renderer {
 public:
  /// A renderer for `window` (its context made current), or why not: a shader the
  /// driver rejects, or a font file that cannot be opened.
  static RenderResult<std::unique_ptr<Renderer>> Create(Window& window, const RendererOptions& options = {});

  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Clears and draws one frame at the window's drawable size. Call Window::Swap after
  /// (and read pixels or take screenshots before it).
  void Render(const RenderList& list);

  /// The colour of one pixel of the frame just drawn, origin bottom-left; none outside
  /// the frame.
  std::optional<glm::u8vec4> ReadPixel(int x, int y) const;
  /// The whole frame just drawn, rows from the top (as image files store them).
  Bitmap ReadFrame() const;
  /// Writes the frame just drawn to a PNG file at `path`.
  RenderStatus Screenshot(const std::string& path) const;

  FontCache& fonts() { return *fonts_; }
  TextCache& text() { return *text_; }
  GpuCache& gpu() { return *gpu_; }
  /// Costs of the last Render.
  const RenderStats& stats() const { return stats_; }

 private:
  explicit Renderer(Window& window);

  Window& window_;
  RendererOptions options_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<GpuCache> gpu_;
  std::unique_ptr<WorldPass> world_;
  std::unique_ptr<UiPass> ui_;
  RenderStats stats_;
  long frame_ = 0;
};

}  // namespace engine
