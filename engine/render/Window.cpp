/*
 * Opens an SDL window with a GL context and passes its events on. Open tries the allowed kinds of
 * context in turn and keeps the first that works, gathering the errors of failed tries for its
 * message. The video subsystem is taken before the Window object is made and given back by its
 * destructor, so each object accounts for one reference.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Must run before the window is created, since SDL reads these attributes then. The reset clears
// what an earlier try asked for.
void RequestProfile(bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

std::string GlString(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "?";
}

}  // namespace

RenderResult<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  using Result = RenderResult<std::unique_ptr<Window>>;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return Result::Fail(std::string("no video device: ") + SDL_GetError());
  }
  std::unique_ptr<Window> window(new Window());

  Uint32 flags = SDL_WINDOW_OPENGL;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;

  std::string failures;
  std::vector<bool> tries;  // true = GLES
  // With neither profile forced, desktop core is tried first and GLES second.
  if (options.profile != GlProfile::Gles) tries.push_back(false);
  if (options.profile != GlProfile::Core) tries.push_back(true);
  for (bool gles : tries) {
    // The context flavour is fixed when the window's surface is made, so each try
    // needs a fresh window.
    RequestProfile(gles);
    const char* flavour = gles ? "GLES 3.0" : "GL 3.3 core";
    SDL_Window* sdlWindow =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!sdlWindow) {
      failures += std::string(" ") + flavour + " window: " + SDL_GetError() + ";";
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(sdlWindow);
    if (!context) {
      // The error is read before the window is destroyed, as later SDL calls may overwrite it.
      failures += std::string(" ") + flavour + " context: " + SDL_GetError() + ";";
      SDL_DestroyWindow(sdlWindow);
      continue;
    }
    window->window_ = sdlWindow;
    window->context_ = context;
    window->gles_ = gles;
    break;
  }
  if (!window->context_) {
    // The destructor only releases what was made, and the subsystem reference.
    return Result::Fail("no GL context:" + failures);
  }
  // Creating the context also made it current, which both the GL strings and the swap interval
  // need.
  window->description_ = GlString(GL_VERSION) + " | " + GlString(GL_RENDERER);
  // The result is ignored, so a driver that refuses vsync does not stop the window from opening.
  window->SetVsync(options.vsync);
  return Result::Ok(std::move(window));
}

// The context goes before the window it was made for, and the subsystem last.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

// Size in pixels, which can exceed Size on high-DPI displays: an 800x600 window at double density
// has 1600x1200.
glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

bool Window::SetVsync(bool on) { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

// Empties SDL's queue, which is shared by the whole process. A quit or a close of this window sets
// the flag first, and the handler still receives the event.
void Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
        event.window.windowID == SDL_GetWindowID(window_)) {
      quitRequested_ = true;
    }
    if (handler) handler(event);
  }
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
