/*
 * Ties an SDL window to a world. Open creates the window, installs the scene renderer and sets the
 * first screen size, so a GameWindow handed to the caller has all its parts. BeforeFrame is then
 * called ahead of each world frame: it offers each event to the advertisement overlay, passes on
 * to Input what the overlay leaves, and then updates the screen size and the quit request.
 */
#include "engine/scenerender/GameWindow.h"

#include <SDL2/SDL.h>

#include "engine/camera/Cameras.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/scenerender/SceneRenderer.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Window points to drawable pixels, origin bottom-left.
glm::vec2 MousePixel(int x, int y, Uint32 windowId, glm::ivec2 drawable) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  int width = drawable.x, height = drawable.y;
  if (window) SDL_GetWindowSize(window, &width, &height);
  // A window 800 points wide with 1600 drawable pixels gives a factor of 2, so x 100 becomes 200.
  // If the window is not found, both sizes are equal and the factor is 1.
  float sx = width > 0 ? float(drawable.x) / float(width) : 1.0f;
  float sy = height > 0 ? float(drawable.y) / float(height) : 1.0f;
  return {float(x) * sx, float(drawable.y) - float(y) * sy};
}

// SDL gives touches as fractions of the window with y running down, so y 0.25 on a 1000-pixel
// drawable becomes 750 from the bottom.
glm::vec2 FingerPixel(float x, float y, glm::ivec2 drawable) {
  return {x * float(drawable.x), (1.0f - y) * float(drawable.y)};
}

// Each button gets its own negative id, so a release can be paired with its press. Other buttons
// start below the three named ones: button 4 gives -8.
int MousePointerId(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return -1;
    case SDL_BUTTON_RIGHT:
      return -2;
    case SDL_BUTTON_MIDDLE:
      return -3;
    default:
      return -4 - int(button);
  }
}

}  // namespace

RenderResult<std::unique_ptr<GameWindow>> GameWindow::Open(World& world, const GameWindowOptions& options) {
  using Result = RenderResult<std::unique_ptr<GameWindow>>;
  RenderResult<std::unique_ptr<Window>> opened = Window::Open(options.window);
  if (!opened) return Result::Fail(opened.error);
  std::unique_ptr<GameWindow> game(new GameWindow(world, std::move(*opened.value)));
  RenderResult<SceneRenderer*> installed = InstallSceneRenderer(world, *game->window_, options.renderer);
  // `scene_` is still null on this path, so the destructor detaches nothing and just closes the
  // window.
  if (!installed) return Result::Fail(installed.error);
  game->scene_ = *installed.value;
  game->SyncScreenSize();
  return Result::Ok(std::move(game));
}

GameWindow::GameWindow(World& world, std::unique_ptr<Window> window) : world_(world), window_(std::move(window)) {}

GameWindow::~GameWindow() {
  // The renderer is not owned here, but it draws into `window_`, so it has to let go before the
  // members are destroyed.
  if (scene_) scene_->Detach();
}

void GameWindow::SyncScreenSize() {
  const glm::ivec2 drawable = window_->DrawableSize();
  Screen* screen = world_.Find<Screen>();
  if (!screen) screen = &world_.Add(std::make_unique<Screen>());
  screen->SetSize(drawable.x, drawable.y);
  Cameras::In(world_).SetScreenSize(drawable);
}

void GameWindow::BeforeFrame() {
  const glm::ivec2 drawable = window_->DrawableSize();
  Input* input = world_.Find<Input>();
  window_->PollEvents([&](const SDL_Event& event) {
    if (OfferToAds(event, drawable)) return;
    if (input) FeedSdlEvent(*input, event, drawable);
  });
  // Runs after the events, so a resize among them already counts for the coming frame. The events
  // themselves were converted with the size read at the top.
  SyncScreenSize();
  if (window_->QuitRequested()) {
    if (Application* application = world_.Find<Application>()) application->RequestQuit();
  }
}

bool GameWindow::quitRequested() const { return window_->QuitRequested(); }

RenderStatus GameWindow::Screenshot(const std::string& path) { return scene_->Screenshot(path); }

bool GameWindow::OfferToAds(const SDL_Event& event, glm::ivec2 drawable) {
  LocalAdsNetwork* ads = world_.Find<LocalAdsNetwork>();
  if (!ads) return false;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Input makes its own mouse from touches; the overlay sees the fingers instead.
      if (event.button.which == SDL_TOUCH_MOUSEID) return false;
      glm::vec2 at = MousePixel(event.button.x, event.button.y, event.button.windowID, drawable);
      int id = MousePointerId(event.button.button);
      return event.type == SDL_MOUSEBUTTONDOWN ? overlay_.PointerDown(*ads, id, at, drawable)
                                               : overlay_.PointerUp(*ads, id, at, drawable);
    }
    case SDL_FINGERDOWN:
      // SDL can also report a mouse click as a touch. The click is handled as a mouse event above,
      // so its touch copy must not reach the overlay a second time.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      return overlay_.PointerDown(*ads, int(event.tfinger.fingerId), FingerPixel(event.tfinger.x, event.tfinger.y, drawable),
                                  drawable);
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      return overlay_.PointerUp(*ads, int(event.tfinger.fingerId), FingerPixel(event.tfinger.x, event.tfinger.y, drawable),
                                drawable);
    // Motion, wheel and keyboard events go to the game even while an advertisement shows.
    default:
      return false;
  }
}

}  // namespace engine
