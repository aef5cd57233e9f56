/*
 * Feeds raw key, mouse, wheel, touch and gamepad events into an Input and checks what it reports
 * after each BeginFrame. Events are queued as they arrive and become visible at the next
 * BeginFrame, so the tests follow one pattern: feed, begin a frame, read. Axes come from smoothed
 * keys, the stick, or mouse and wheel movement, while buttons and touches follow a press, hold and
 * release cycle. Behaviour that covers many combinations is written as tables of steps or frames
 * that a loop plays back.
 */
#include "engine/input/Input.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/InputError.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Events fed beforehand are taken up from the first BeginFrame on; the further calls let time pass
// for easing and let leftover events through. The step udt is unscaled time in seconds.
void Frames(Input& input, int count, float udt = kFrame) {
  for (int i = 0; i < count; ++i) input.BeginFrame(udt);
}

// Presses are fed first, then releases, then the frames run; expected is the axis value after the
// last of those frames. The state carries over into the next step of the same case.
struct SmoothingStep {
  std::vector<Key> press;
  std::vector<Key> release;
  int frames;
  float udt;
  float expected;
};

struct SmoothingCase {
  const char* what;
  const char* axis;
  std::vector<SmoothingStep> steps;
};

TEST(Input, KeyAxesEaseWithSensitivityGravitySnapAndDeadZone) {
  // The direction axes move by 3 per second, so one frame changes them by 0.05 and 10 frames by
  // 0.5. Reversing from 1 drops to 0 first and then takes one step, giving -0.05, while a plain
  // release gives 0.95 from 1. In the dead zone case the first step of 0.0003 s reaches 0.0009 and
  // reads 0, the second reaches 0.0018 and is reported: the eased value keeps growing while the
  // reading is still 0.
  const std::vector<SmoothingCase> cases = {
      {"rises from 0 to 1 in a third of a second", "Horizontal",
       {{{Key::Right}, {}, 10, kFrame, 0.5f}, {{}, {}, 10, kFrame, 1.0f}, {{}, {}, 5, kFrame, 1.0f}}},
      {"falls back to 0 in a third of a second once released", "Horizontal",
       {{{Key::Right}, {}, 20, kFrame, 1.0f}, {{}, {Key::Right}, 10, kFrame, 0.5f},
        {{}, {}, 10, kFrame, 0.0f}}},
      {"reversing snaps through 0 at once", "Horizontal",
       {{{Key::D}, {}, 20, kFrame, 1.0f}, {{Key::A}, {Key::D}, 1, kFrame, -0.05f}}},
      {"releasing does not snap: gravity eases it down", "Horizontal",
       {{{Key::Right}, {}, 10, kFrame, 0.5f}, {{}, {Key::Right}, 1, kFrame, 0.45f}}},
      {"both directions held cancel and gravity applies", "Horizontal",
       {{{Key::Right}, {}, 20, kFrame, 1.0f}, {{Key::Left}, {}, 1, kFrame, 0.95f}}},
      {"a value below the dead zone reads 0", "Horizontal",
       {{{Key::Right}, {}, 1, 0.0003f, 0.0f}, {{}, {}, 1, 0.0003f, 0.0018f}}},
      {"a zero unscaled step holds the value", "Horizontal",
       {{{Key::Right}, {}, 10, kFrame, 0.5f}, {{}, {}, 5, 0.0f, 0.5f}}},
      {"vertical reads up/down and w/s", "Vertical",
       {{{Key::W}, {}, 10, kFrame, 0.5f}, {{Key::Down}, {Key::W}, 1, kFrame, -0.05f}}},
      {"jump is full in one frame and gone in the next", "Jump",
       {{{Key::Space}, {}, 1, kFrame, 1.0f}, {{}, {Key::Space}, 1, kFrame, 0.0f}}},
  };
  for (const SmoothingCase& c : cases) {
    // Each case gets a new Input, so no eased value is left over from the case before.
    Input input;
    int stepIndex = 0;
    for (const SmoothingStep& step : c.steps) {
      for (Key k : step.press) input.KeyDown(k);
      for (Key k : step.release) input.KeyUp(k);
      Frames(input, step.frames, step.udt);
      EXPECT_NEAR(input.GetAxis(c.axis), step.expected, 1e-4f) << c.what << ", step " << stepIndex;
      ++stepIndex;
    }
  }
}

TEST(Input, RawAxesSkipTheSmoothing) {
  Input input;
  input.KeyDown(Key::Left);
  Frames(input, 1);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.05f, 1e-5f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
  input.KeyUp(Key::Left);
  Frames(input, 1);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  // The raw value is 0 at once, while the smoothed one eases from -0.05 back toward 0 at its own
  // rate.
  EXPECT_GT(input.GetAxis("Horizontal"), -0.05f);
}

TEST(Input, TheLargestAbsoluteSourceOfANameWins) {
  struct Case {
    const char* what;
    Key key;  // held for 10 frames: the key entry reads ±0.5
    glm::vec2 stick;
    float horizontal;
    float vertical;
  };
  // Escape drives neither axis, so the cases that hold it show the stick alone. The dead zone
  // limit itself counts as outside: 0.18 reads 0, while 0.19 reads 0.19 and is not rescaled. With
  // the stick at -0.8 and the key at 0.5 the result is -0.8, as sizes are compared without sign
  // and the winner keeps its own.
  const std::vector<Case> cases = {
      {"stick beats a half-eased key", Key::Right, {-0.8f, 0.0f}, -0.8f, 0.0f},
      {"a key beats a weaker stick", Key::Left, {0.3f, 0.0f}, -0.5f, 0.0f},
      {"a stick inside its dead zone reads 0", Key::Right, {0.18f, 0.0f}, 0.5f, 0.0f},
      {"a stick at its dead zone counts", Key::Escape, {0.19f, 0.0f}, 0.19f, 0.0f},
      {"the stick's y is inverted: pushing up is positive", Key::Escape, {0.0f, -0.6f}, 0.0f, 0.6f},
      {"stick and keys on different axes both show", Key::Down, {0.7f, 0.0f}, 0.7f, -0.5f},
  };
  for (const Case& c : cases) {
    Input input;
    input.KeyDown(c.key);
    // The stick is fed once and still counts after 10 frames: its position is a state that lasts
    // until the next event, unlike mouse or wheel movement.
    input.GamepadAxes(c.stick);
    Frames(input, 10);
    EXPECT_NEAR(input.GetAxis("Horizontal"), c.horizontal, 1e-4f) << c.what;
    EXPECT_NEAR(input.GetAxis("Vertical"), c.vertical, 1e-4f) << c.what;
  }
}

TEST(Input, GamepadAxisUpdatesOneComponentOfTheStick) {
  Input input;
  input.GamepadAxes({0.5f, 0.5f});
  // Index 1 is the y component; x keeps its 0.5 from the call before. Vertical reads the opposite
  // sign of y, hence 1 for -1.
  input.GamepadAxis(1, -1.0f);
  Frames(input, 1);
  EXPECT_EQ(input.gamepadAxes(), glm::vec2(0.5f, -1.0f));
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
}

TEST(Input, MouseAxesAreTheFrameDeltaTimesATenthUnclamped) {
  Input input;
  input.MouseMove({100.0f, 100.0f});
  Frames(input, 1);
  EXPECT_EQ(input.mousePosition(), glm::vec2(100.0f, 100.0f));
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "the first position has nothing to move from";

  input.MouseMove({110.0f, 95.0f});
  input.MouseMove({130.0f, 90.0f});
  // Both moves fall into one frame and add up: from (100, 100) to (130, 90) is (30, -10), and a
  // tenth of that is 3 and -1.
  Frames(input, 1);
  EXPECT_EQ(input.mouseDelta(), glm::vec2(30.0f, -10.0f));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -1.0f);
  EXPECT_FLOAT_EQ(input.GetAxisRaw("Mouse X"), 3.0f);

  input.MouseMove({630.0f, 90.0f});
  Frames(input, 1);
  // 500 pixels give 50, so mouse axes are not held to the range of -1 to 1 that keys and stick
  // keep to.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 50.0f);

  // Without a new event the delta returns to 0 while the position stays.
  Frames(input, 1);
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(input.mousePosition(), glm::vec2(630.0f, 90.0f));
}

TEST(Input, WheelNotchesSumOverTheFrameTimesATenth) {
  Input input;
  input.MouseWheel(1.0f);
  input.MouseWheel(2.0f);
  Frames(input, 1);
  // Two events of 1 and 2 notches sum to 3, and the axis reports a tenth of that. The sum starts
  // afresh each frame, as the steps below show.
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.3f);
  EXPECT_FLOAT_EQ(input.mouseScrollDelta(), 3.0f);
  input.MouseWheel(-1.0f);
  Frames(input, 1);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), -0.1f);
  Frames(input, 1);
  EXPECT_EQ(input.GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST(Input, UnknownNamesThrowNamingTheAxis) {
  Input input;
  Frames(input, 1);
  // The inner handler looks at the message and then rethrows, so that EXPECT_THROW still sees the
  // exception and checks its type.
  EXPECT_THROW(
      {
        try {
          input.GetAxis("Fire1");
        } catch (const InputError& e) {
          EXPECT_THAT(e.what(), testing::HasSubstr("\"Fire1\""));
          throw;
        }
      },
      InputError);
  EXPECT_THROW(input.GetAxisRaw("horizontal"), InputError) << "names are case-sensitive";
  EXPECT_THROW(input.GetButton("Fire1"), InputError);
  EXPECT_FALSE(input.GetButton("Mouse X")) << "a known axis without keys is never pressed";
}

// One press/release channel as the tests drive and read it.
struct Device {
  const char* name;
  // True feeds a press and false a release of the channel.
  std::function<void(Input&, bool)> set;
  std::function<std::array<bool, 3>(const Input&)> read;  // held, down, up
};

// The channels share one set of expectations. Space and Jump receive the same key events but are
// read through different queries, which must agree; the touch drives mouse button 0.
std::vector<Device> Devices() {
  return {
      {"space key",
       [](Input& in, bool down) { down ? in.KeyDown(Key::Space) : in.KeyUp(Key::Space); },
       [](const Input& in) {
         return std::array<bool, 3>{in.GetKey(Key::Space), in.GetKeyDown(Key::Space),
                                    in.GetKeyUp(Key::Space)};
       }},
      {"Jump button",
       [](Input& in, bool down) { down ? in.KeyDown(Key::Space) : in.KeyUp(Key::Space); },
       [](const Input& in) {
         return std::array<bool, 3>{in.GetButton("Jump"), in.GetButtonDown("Jump"),
                                    in.GetButtonUp("Jump")};
       }},
      {"middle mouse button", [](Input& in, bool down) { in.MouseButton(2, down); },
       [](const Input& in) {
         return std::array<bool, 3>{in.GetMouseButton(2), in.GetMouseButtonDown(2),
                                    in.GetMouseButtonUp(2)};
       }},
      {"mouse button 0 from a touch",
       [](Input& in, bool down) {
         // Press and release must carry the same finger id, or the release would belong to another
         // touch.
         down ? in.TouchBegan(11, {5.0f, 5.0f}) : in.TouchEnded(11, {5.0f, 5.0f});
       },
       [](const Input& in) {
         return std::array<bool, 3>{in.GetMouseButton(0), in.GetMouseButtonDown(0),
                                    in.GetMouseButtonUp(0)};
       }},
  };
}

// A channel changes state at most once per frame, and further events wait for later frames. For a
// held key that gets a release and a press together, the next frame shows up, the one after shows
// down, and the third shows held. So a short tap is never lost, however quickly it ends, but the
// release of a tap shows one frame late.
TEST(Input, PressesGiveOneDownAndOneUpPerFrameWhateverArrivesInside) {
  constexpr std::array<bool, 3> kNone{false, false, false};
  constexpr std::array<bool, 3> kPressed{true, true, false};
  constexpr std::array<bool, 3> kHeld{true, false, false};
  constexpr std::array<bool, 3> kReleased{false, false, true};
  struct Case {
    const char* what;
    std::vector<std::vector<bool>> frames;  // events fed before each frame
    std::vector<std::array<bool, 3>> expected;
  };
  // The empty frames at the end of a case give waiting events time to come out: two taps in one
  // frame need four frames to play back, and the fifth shows that nothing is left.
  const std::vector<Case> cases = {
      {"press, hold, release", {{true}, {}, {false}, {}}, {kPressed, kHeld, kReleased, kNone}},
      {"press and release inside one frame", {{true, false}, {}, {}}, {kPressed, kReleased, kNone}},
      {"release and press again inside one frame", {{true}, {false, true}, {}, {}},
       {kPressed, kReleased, kPressed, kHeld}},
      {"two taps inside one frame", {{true, false, true, false}, {}, {}, {}, {}},
       {kPressed, kReleased, kPressed, kReleased, kNone}},
      {"a second press while held is no new press", {{true}, {true}, {false}},
       {kPressed, kHeld, kReleased}},
      {"a release of something not held does nothing", {{false}, {}}, {kNone, kNone}},
  };
  for (const Device& device : Devices()) {
    for (const Case& c : cases) {
      // A new Input for each device and case keeps waiting events from leaking into the next one.
      Input input;
      for (std::size_t f = 0; f < c.frames.size(); ++f) {
        for (bool down : c.frames[f]) device.set(input, down);
        input.BeginFrame(kFrame);
        EXPECT_EQ(device.read(input), c.expected[f]) << device.name << ": " << c.what << ", frame " << f;
      }
    }
  }
}

TEST(Input, EventsFedDuringAFrameWaitForTheNextFrame) {
  Input input;
  Frames(input, 1);
  input.KeyDown(Key::Space);
  input.MouseMove({10.0f, 20.0f});
  input.TouchBegan(1, {3.0f, 4.0f});
  // The events above came after BeginFrame, so the current frame still shows the old state;
  // readings do not change in the middle of a frame.
  EXPECT_FALSE(input.GetKey(Key::Space));
  EXPECT_EQ(input.mousePosition(), glm::vec2(0.0f));
  EXPECT_EQ(input.touchCount(), 0);
  Frames(input, 1);
  EXPECT_TRUE(input.GetKeyDown(Key::Space));
  EXPECT_EQ(input.touchCount(), 1);
}

TEST(Input, TouchesAreListedInOrderOfContactWithTheirOwnFingerIds) {
  Input input;
  input.TouchBegan(7, {10.0f, 10.0f});
  input.TouchBegan(3, {50.0f, 50.0f});
  Frames(input, 1);
  ASSERT_EQ(input.touchCount(), 2);
  // Finger 7 touched first and is listed first, although its id is higher.
  EXPECT_EQ(input.GetTouch(0).fingerId, 7);
  EXPECT_EQ(input.GetTouch(1).fingerId, 3);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(1).deltaPosition, glm::vec2(0.0f));

  input.TouchMoved(3, {55.0f, 48.0f});
  input.TouchMoved(3, {60.0f, 45.0f});
  Frames(input, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(60.0f, 45.0f));
  // The two moves merge into one delta from the position of the last frame: (50, 50) to (60, 45)
  // is (10, -5).
  EXPECT_EQ(input.GetTouch(1).deltaPosition, glm::vec2(10.0f, -5.0f));

  input.TouchEnded(7, {12.0f, 10.0f});
  Frames(input, 1);
  ASSERT_EQ(input.touchCount(), 2) << "an ended touch is listed in the frame it ends";
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(12.0f, 10.0f));
  // The release carries a position of its own, so an ending touch can still move: from x 10 to 12.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(2.0f, 0.0f));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).deltaPosition, glm::vec2(0.0f));

  // The ended touch leaves the list one frame later and the rest move up. Code that follows a
  // finger across frames must therefore go by fingerId, not by index.
  Frames(input, 1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 3) << "finger 3 is now at index 0";
  EXPECT_THROW(input.GetTouch(1), InputError);
  EXPECT_THROW(input.GetTouch(-1), InputError);
}

TEST(Input, ATouchThatStartsAndEndsInOneFrameShowsBothPhases) {
  Input input;
  input.TouchBegan(5, {1.0f, 1.0f});
  input.TouchMoved(5, {4.0f, 5.0f});
  input.TouchEnded(5, {9.0f, 5.0f});
  // The end is held back for a frame so that Began can be seen. Until then the touch sits at (4,
  // 5), its last move before the end, with no delta; the next frame reports Ended at (9, 5) with a
  // delta of 5.
  Frames(input, 1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(4.0f, 5.0f));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0.0f));
  Frames(input, 1);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(9.0f, 5.0f));
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(5.0f, 0.0f));
  Frames(input, 1);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ThePrimaryTouchDrivesTheMouse) {
  Input input;
  input.TouchBegan(4, {100.0f, 200.0f});
  Frames(input, 1);
  EXPECT_EQ(input.mousePosition(), glm::vec2(100.0f, 200.0f));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "touching down is no movement";

  input.TouchMoved(4, {130.0f, 180.0f});
  // Finger 4 is already primary, so this second finger neither moves the mouse nor presses the
  // button.
  input.TouchBegan(9, {500.0f, 500.0f});
  Frames(input, 1);
  EXPECT_EQ(input.mouseDelta(), glm::vec2(30.0f, -20.0f));
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Mouse Y"), -2.0f);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "a second finger is no new click";

  input.TouchMoved(9, {520.0f, 500.0f});
  Frames(input, 1);
  EXPECT_EQ(input.mousePosition(), glm::vec2(130.0f, 180.0f)) << "only the primary touch moves the mouse";
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);

  // Lifting the primary finger does not promote one that is already down; the role stays empty
  // until a new finger touches.
  input.TouchEnded(4, {130.0f, 180.0f});
  Frames(input, 1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0)) << "finger 9 is down but was never primary";

  input.TouchMoved(9, {540.0f, 500.0f});
  input.TouchBegan(2, {10.0f, 10.0f});
  Frames(input, 1);
  EXPECT_EQ(input.mousePosition(), glm::vec2(10.0f, 10.0f)) << "the next finger down is primary";
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // The mouse position jumps from (130, 180) to (10, 10) here, yet the axis reads 0, because a new
  // contact sets the position without counting as movement.
  EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
}

TEST(Input, MouseButtonZeroIsHeldWhileEitherTheMouseOrThePrimaryTouchHoldsIt) {
  Input input;
  input.MouseButton(0, true);
  Frames(input, 1);
  // The touch takes over in the same frame in which the mouse lets go. The button stays held
  // throughout, so neither a down nor an up is reported; the up comes when the last holder
  // releases.
  input.TouchBegan(1, {0.0f, 0.0f});
  input.MouseButton(0, false);
  Frames(input, 1);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_FALSE(input.GetMouseButtonUp(0));
  input.TouchEnded(1, {0.0f, 0.0f});
  Frames(input, 1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
}

// Bad buttons, keys, axis indexes and NaN positions are dropped without an exception, and asking
// for such a button or key reads false. Stick values that are too large are the exception: they
// are clamped, so (5, -5) becomes (1, -1).
TEST(Input, OutOfRangeInputsAreIgnored) {
  Input input;
  input.MouseButton(7, true);
  input.MouseButton(-1, true);
  input.KeyDown(static_cast<Key>(9999));
  input.GamepadAxis(2, 1.0f);
  input.MouseMove({std::nanf(""), 0.0f});
  input.GamepadAxes({5.0f, -5.0f});
  Frames(input, 1);
  EXPECT_FALSE(input.GetMouseButton(7));
  EXPECT_FALSE(input.GetKey(static_cast<Key>(9999)));
  EXPECT_EQ(input.mousePosition(), glm::vec2(0.0f));
  EXPECT_EQ(input.gamepadAxes(), glm::vec2(1.0f, -1.0f)) << "the stick is clamped to its travel";
}

}  // namespace
}  // namespace engine
