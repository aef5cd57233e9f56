#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderResult.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// Which OpenGL flavour a window asks for. Auto tries 3.3 core, then ES 3.0.
enum class GlProfile { Auto, Core, Gles };

/// How to open the game window.
struct WindowOptions {
  std::string title = "Larnwick";
  /// Size in window points (pixels unless the display is high-DPI).
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool highDpi = true;
  bool vsync = true;
  GlProfile profile = GlProfile::Auto;
};

/// The game window and its GL context. Opening it initialises SDL's video
/// subsystem (reference-counted, so two windows can live side by side); closing the
/// last one shuts it down. Everything drawn with this context must be released first.
class Window {
 public:
  /// Opens a window with a current GL context, or says why it could not (no video
  /// device, no GL driver), so the caller can fall back to running headless.
  static RenderResult<std::unique_ptr<Window>> Open(const WindowOptions& options = {});

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Size in window points.
  glm::ivec2 Size() const;
  /// Size of the framebuffer in pixels (larger than Size() on high-DPI screens).
  glm::ivec2 DrawableSize() const;
  /// Resizes the window, in points.
  void SetSize(int width, int height);

  /// Turns vsync on or off; false when the driver refused.
  bool SetVsync(bool on);
  /// True when the context is OpenGL ES rather than desktop core.
  bool IsGles() const { return gles_; }
  /// "GL_VERSION | GL_RENDERER" of the context, for the log.
  const std::string& ContextDescription() const { return description_; }

  /// Makes this window's GL context current (needed only with several windows).
  void MakeCurrent();
  /// Hands every pending SDL event to `handler`, in arrival order.
  void PollEvents(const std::function<void(const SDL_Event&)>& handler);
  /// True once the user or system asked to close the window.
  bool QuitRequested() const { return quitRequested_; }
  /// Presents the frame drawn since the last Swap.
  void Swap();

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool quitRequested_ = false;
  std::string description_;
};

}  // namespace engine
