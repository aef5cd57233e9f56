/*
 * Builds SDL events by hand, passes them through FeedSdlEvent into an Input, and reads the result
 * after BeginFrame, so no window or device is needed. The window size goes in with each event
 * because SDL measures y from the top and gives finger positions as fractions, while Input uses
 * pixels from the bottom left.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr glm::ivec2 kWindow{800, 600};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// The default which of 0 stands for an ordinary mouse; a test passes SDL_TOUCH_MOUSEID to imitate
// a mouse event that SDL derived from a touch.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// Coordinates run from 0 to 1 across the window. The default device is a real touch device, as
// opposed to SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInput, KeysMapToOurKeysAndAutoRepeatIsDropped) {
  Input input;
  FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_a), kWindow);
  FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_SPACE), kWindow);
  FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_7), kWindow);
  FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_F5), kWindow);
  input.BeginFrame(0.016f);
  EXPECT_TRUE(input.GetKeyDown(Key::A));
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetKey(Key::Digit7));
  EXPECT_TRUE(input.GetKey(Key::F5));

  FeedSdlEvent(input, KeyEvent(SDL_KEYUP, SDLK_a), kWindow);
  FeedSdlEvent(input, KeyEvent(SDL_KEYDOWN, SDLK_a, 1), kWindow);
  input.BeginFrame(0.016f);
  // A second frame is needed: had the repeat been taken as a press, it would wait behind the
  // release and show up here.
  input.BeginFrame(0.016f);
  EXPECT_FALSE(input.GetKey(Key::A)) << "a repeat is not a press";
}

TEST(SdlInput, MouseCoordinatesFlipToABottomLeftOriginAndButtonsRenumber) {
  Input input;
  FeedSdlEvent(input, Motion(100, 50), kWindow);
  FeedSdlEvent(input, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 120, 60), kWindow);
  FeedSdlEvent(input, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 120, 60), kWindow);
  input.BeginFrame(0.016f);
  // The button event carries a position too, so the mouse ends at x 120 and y 600 - 60 = 540. The
  // delta runs from the first motion at (100, 550).
  EXPECT_EQ(input.mousePosition(), glm::vec2(120.0f, 540.0f));
  EXPECT_EQ(input.mouseDelta(), glm::vec2(20.0f, -10.0f));
  // SDL numbers the middle button 2 and the right one 3; Input has right as 1 and middle as 2.
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_TRUE(input.GetMouseButtonDown(2));
  EXPECT_FALSE(input.GetMouseButton(0));
}

TEST(SdlInput, MouseEventsMadeUpFromTouchesAreDropped) {
  Input input;
  // SDL can report one contact both as touch and as mouse. Input already derives the mouse from
  // the primary touch, so accepting the copies would count it twice.
  FeedSdlEvent(input, Motion(10, 10, SDL_TOUCH_MOUSEID), kWindow);
  FeedSdlEvent(input, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID), kWindow);
  FeedSdlEvent(input, Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), kWindow);
  input.BeginFrame(0.016f);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(0.0f));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(SdlInput, FingersScaleFromNormalisedToPixels) {
  Input input;
  FeedSdlEvent(input, Finger(SDL_FINGERDOWN, 42, 0.25f, 0.25f), kWindow);
  input.BeginFrame(0.016f);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 42);
  // 0.25 of 800 is 200, and 600 minus 0.25 of 600 is 450.
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200.0f, 450.0f));
  EXPECT_TRUE(input.GetMouseButtonDown(0));

  FeedSdlEvent(input, Finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), kWindow);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(200.0f, -150.0f));

  FeedSdlEvent(input, Finger(SDL_FINGERUP, 42, 0.5f, 0.5f), kWindow);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(SdlInput, WheelHonoursFlippedDirection) {
  Input input;
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1.0f;
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  FeedSdlEvent(input, e, kWindow);
  input.BeginFrame(0.016f);
  // A flipped direction means the sign is reversed, so 1 counts as -1.
  EXPECT_FLOAT_EQ(input.mouseScrollDelta(), -1.0f);
}

TEST(SdlInput, TheControllersLeftStickFeedsTheAxes) {
  Input input;
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // This is the stick pushed fully up, as SDL counts y downward; the axis inverts it to 1. The
  // 16384 below is half of the range.
  e.caxis.value = -32768;
  FeedSdlEvent(input, e, kWindow);
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = 16384;
  FeedSdlEvent(input, e, kWindow);
  input.BeginFrame(0.016f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.5f, 1e-4f);

  // A removed controller sends no more motion, so without this reset the stick would stay at its
  // last position.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  FeedSdlEvent(input, removed, kWindow);
  input.BeginFrame(0.016f);
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

}  // namespace
}  // namespace engine
