/*
 * Adapts engine::GameWindow to what RunGame needs: Open translates the command line into window
 * settings, and the other methods forward to the window it holds. Failures come back as a false or
 * null result with the engine's error text.
 */
#include "app/WindowRun.h"

#include "app/Options.h"
#include "engine/scenerender/GameWindow.h"

namespace larnwick {

std::unique_ptr<WindowRun> WindowRun::Open(engine::World& world, const Options& options, std::string& error) {
  engine::GameWindowOptions settings;
  settings.window.title = "Larnwick";
  settings.window.width = kWidth;
  settings.window.height = kHeight;
  settings.window.resizable = true;
  settings.window.highDpi = true;
  // A counted run is a recording: frames follow each other without waiting for the display.
  settings.window.vsync = !options.frames.has_value();
  engine::RenderResult<std::unique_ptr<engine::GameWindow>> opened = engine::GameWindow::Open(world, settings);
  if (!opened) {
    error = opened.error;
    return nullptr;
  }
  // The constructor is private, which std::make_unique cannot reach, hence the plain new.
  return std::unique_ptr<WindowRun>(new WindowRun(std::move(*opened.value)));
}

WindowRun::WindowRun(std::unique_ptr<engine::GameWindow> window) : window_(std::move(window)) {}

// Defined here because the header only declares GameWindow, and deleting it needs the full type.
WindowRun::~WindowRun() = default;

void WindowRun::BeforeFrame() { window_->BeforeFrame(); }

bool WindowRun::quitRequested() const { return window_->quitRequested(); }

bool WindowRun::Screenshot(const std::string& path, std::string& error) {
  engine::RenderStatus written = window_->Screenshot(path);
  // On success the caller's error string is left as it was.
  if (!written) error = written.error;
  return written.ok();
}

const std::string& WindowRun::ContextDescription() const {
  return window_->window().ContextDescription();
}

}  // namespace larnwick
