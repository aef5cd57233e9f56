#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine::test {

/// A window on SDL's offscreen driver (a real GL context through EGL, no display)
/// with a renderer, for tests that check pixels.
struct GlTestWindow {
  std::unique_ptr<Window> window;
  std::unique_ptr<Renderer> renderer;

  /// Opens the window; on failure returns the reason, and the caller skips the test.
  std::string OpenWindow(GlProfile profile, int width = 320, int height = 240) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.profile = profile;
    options.vsync = false;
    auto opened = Window::Open(options);
    if (!opened) return opened.error;
    window = std::move(*opened.value);
    return {};
  }

  /// Makes the renderer; a failure here is a real fault, not a missing device.
  RenderStatus CreateRenderer() {
    auto made = Renderer::Create(*window);
    if (!made) return RenderStatus::Fail(made.error);
    renderer = std::move(*made.value);
    return RenderStatus::Ok();
  }
};

/// Where tests leave images for people to look at.
inline std::string ArtefactPath(const std::string& name) {
  std::filesystem::create_directories(LARNWICK_TEST_OUTPUT_DIR);
  return std::string(LARNWICK_TEST_OUTPUT_DIR) + "/" + name;
}

}  // namespace engine::test
