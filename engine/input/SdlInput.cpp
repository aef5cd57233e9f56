#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"

namespace engine {
namespace {

std::optional<Key> TranslateKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  }
  switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_RCTRL: return Key::RightControl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return std::nullopt;
  }
}

int TranslateMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Window units differ from pixels on high-density screens; without a live window
// (headless, tests) they are taken to be equal.
glm::vec2 WindowToPixelScale(Uint32 windowId, glm::ivec2 windowSizePixels) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return glm::vec2(1.0f);
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return glm::vec2(1.0f);
  return glm::vec2(windowSizePixels) / glm::vec2(static_cast<float>(w), static_cast<float>(h));
}

glm::vec2 MousePixels(int x, int y, Uint32 windowId, glm::ivec2 windowSizePixels) {
  const glm::vec2 scale = WindowToPixelScale(windowId, windowSizePixels);
  return {static_cast<float>(x) * scale.x,
          static_cast<float>(windowSizePixels.y) - static_cast<float>(y) * scale.y};
}

glm::vec2 FingerPixels(const SDL_TouchFingerEvent& finger, glm::ivec2 windowSizePixels) {
  return {finger.x * static_cast<float>(windowSizePixels.x),
          (1.0f - finger.y) * static_cast<float>(windowSizePixels.y)};
}

float StickValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

void FeedSdlEvent(Input& input, const SDL_Event& event, glm::ivec2 windowSizePixels) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      const std::optional<Key> key = TranslateKey(event.key.keysym.sym);
      if (!key) return;
      if (event.type == SDL_KEYDOWN) {
        input.KeyDown(*key);
      } else {
        input.KeyUp(*key);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      input.MouseMove(MousePixels(event.motion.x, event.motion.y, event.motion.windowID, windowSizePixels));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      const int button = TranslateMouseButton(event.button.button);
      if (button < 0) return;
      // The press position is where the button acts, even without a motion event first.
      input.MouseMove(MousePixels(event.button.x, event.button.y, event.button.windowID, windowSizePixels));
      input.MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      const float dy = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                        : event.wheel.preciseY;
      input.MouseWheel(dy);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const int finger = static_cast<int>(event.tfinger.fingerId);
      const glm::vec2 position = FingerPixels(event.tfinger, windowSizePixels);
      if (event.type == SDL_FINGERDOWN) {
        input.TouchBegan(finger, position);
      } else if (event.type == SDL_FINGERMOTION) {
        input.TouchMoved(finger, position);
      } else {
        input.TouchEnded(finger, position);
      }
      return;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        input.GamepadAxis(0, StickValue(event.caxis.value));
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        input.GamepadAxis(1, StickValue(event.caxis.value));
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      input.GamepadAxes(glm::vec2(0.0f));
      return;
    default:
      return;
  }
}

}  // namespace engine
