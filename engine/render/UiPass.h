#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderResult.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/UiGeometry.h"

namespace engine {

class GpuCache;
class TextCache;
class Texture;
struct UiDraw;
struct RenderStats;

/// Draws the UI list over the world in list order, in screen pixels. Neighbouring
/// items with the same texture and clip share one draw. Owned by the Renderer.
class UiPass {
 public:
  static RenderResult<std::unique_ptr<UiPass>> Create(bool gles);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  void Draw(const std::vector<UiDraw>& items, glm::ivec2 screenSize, GpuCache& gpu, TextCache& text,
            RenderStats& stats);

 private:
  UiPass() = default;

  struct Scissor {
    bool on = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Scissor&) const = default;
  };
  struct Batch {
    unsigned texture;
    Scissor scissor;
    std::size_t first;
    std::size_t count;
  };

  void AddText(const UiDraw& item, GpuCache& gpu, TextCache& text, const Scissor& scissor);
  void Close(unsigned texture, const Scissor& scissor, std::size_t first);

  ShaderProgram program_;
  int screenSize_ = -1;
  int texture_ = -1;
  unsigned array_ = 0;
  unsigned buffer_ = 0;
  std::size_t capacity_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<Batch> batches_;
  // Keeps this frame's line images alive until drawn, even if the text cache drops them.
  std::vector<std::shared_ptr<const Texture>> frameTextures_;
};

}  // namespace engine
