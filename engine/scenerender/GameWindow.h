#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/render/RenderResult.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scenerender/AdOverlay.h"

union SDL_Event;

namespace engine {

class SceneRenderer;
class World;

/// How to open the game's window.
struct GameWindowOptions {
  WindowOptions window;
  RendererOptions renderer;
};

/// The game on screen: a window with a GL context, the world's SceneRenderer drawing
/// into it at the end of every frame, and the window's events fed into the world
/// before each frame. Owned by the caller; the world must outlive it. Closing it
/// detaches the renderer first, so the world may go on (headless) or be destroyed.
class GameWindow {
 public:
  /// Opens the window and plugs a SceneRenderer into `world`, or says why not (no
  /// display, no GL driver, a shader the driver rejects), so the caller can run
  /// headless instead.
  static RenderResult<std::unique_ptr<GameWindow>> Open(World& world, const GameWindowOptions& options = {});

  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Before each frame of the world: hands the window's events to the world's
  /// Input (the house advertisements' overlay takes the pointer while one shows),
  /// keeps the UI's Screen and the cameras' screen size equal to the drawable size,
  /// and asks the world's Application to quit once the window is closed.
  void BeforeFrame();
  /// True once the player closed the window.
  bool quitRequested() const;

  /// Writes the frame drawn last to a PNG file at `path`, or says why not.
  RenderStatus Screenshot(const std::string& path);

  /// The drawable size, pixels.
  glm::ivec2 DrawableSize() const { return window_->DrawableSize(); }
  Window& window() { return *window_; }
  const Window& window() const { return *window_; }
  SceneRenderer& sceneRenderer() { return *scene_; }

 private:
  GameWindow(World& world, std::unique_ptr<Window> window);

  void SyncScreenSize();
  // True when the overlay takes the event from the game.
  bool OfferToAds(const SDL_Event& event, glm::ivec2 drawable);

  World& world_;
  std::unique_ptr<Window> window_;
  SceneRenderer* scene_ = nullptr;
  AdOverlay overlay_;
};

}  // namespace engine
