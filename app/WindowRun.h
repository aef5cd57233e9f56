#pragma once

#include <memory>
#include <string>

namespace engine {
class GameWindow;
class World;
}  // namespace engine

namespace larnwick {

struct Options;

/// The game on a window: what RunGame adds when it is not headless. Open it after the
/// world's systems are installed and before the world boots, so the first scene
/// lays its UI out for the real screen; destroy it before the world.
class WindowRun {
 public:
  /// The window's size in points when it opens.
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  /// Opens a resizable, high-DPI 1280x720 window drawing `world`, with vsync except
  /// in a counted (--frames) run, which never waits. Returns null and sets `error`
  /// when no display or GL context can be had; the caller then runs headless.
  static std::unique_ptr<WindowRun> Open(engine::World& world, const Options& options, std::string& error);

  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  /// Call before each world frame: window events into the world's input, the screen
  /// size in step with the window. Closing the window asks the world's Application to
  /// quit, which RunGame's loop already obeys.
  void BeforeFrame();
  bool quitRequested() const;

  /// The automation script's "screenshot FILE" and --screenshot FILE: writes the
  /// frame drawn last as a PNG. Returns false and sets `error` when it cannot.
  bool Screenshot(const std::string& path, std::string& error);

  /// "GL_VERSION | GL_RENDERER" of the context, for the log.
  const std::string& ContextDescription() const;
  engine::GameWindow& window() { return *window_; }

 private:
  explicit WindowRun(std::unique_ptr<engine::GameWindow> window);

  std::unique_ptr<engine::GameWindow> window_;
};

}  // namespace larnwick
