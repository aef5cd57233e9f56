/*
 * Moves an on-screen stick by mouse and by touch and checks its input, the place of its handle and
 * the direction it reports. A table test covers the shaping steps in turn: limiting to the rim,
 * dead zone, axis choice, handle range, snapping and canvas scale. The second test covers which
 * finger holds the stick and what lets it go.
 */
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Joystick.h"

namespace ui_test {
namespace {

using engine::Joystick;

// One pointer position with its settings and three expected results. input is the offset divided
// by the background's half size of 100, at most 1 long; handle is input times that half size times
// handleRange, in canvas units; direction is input after snapping.
struct JoystickCase {
  const char* what;
  glm::vec2 pointerOffset;  // pixels from the background's centre
  float deadZone = 0.0f;
  float handleRange = 1.0f;
  Joystick::AxisOptions axes = Joystick::AxisOptions::Both;
  bool snap = false;
  int screenScale = 1;  // the 800 x 600 layout on a screen this many times larger
  glm::vec2 input{0.0f};
  glm::vec2 handle{0.0f};
  glm::vec2 direction{0.0f};
};

// The offset (300, 400) is 500 long, so it is cut to (0.6, 0.8) and the handle sits at (60, 80).
// Past a dead zone of 0.3, 0.4 stays 0.4; rescaling would give about 0.14. Snapping depends on the
// angle: (80, 20) is close to horizontal and gives (1, 0), while (50, 45) is near the diagonal and
// gives (1, 1).
TEST(Joystick, StickFollowsThePointerWithDeadZoneNormalisingAxesAndSnapping) {
  using Axes = Joystick::AxisOptions;
  const JoystickCase cases[] = {
      {"inside the rim", {50, 0}, 0, 1, Axes::Both, false, 1, {0.5f, 0}, {50, 0}, {0.5f, 0}},
      {"beyond the rim is normalised", {300, 400}, 0, 1, Axes::Both, false, 1, {0.6f, 0.8f}, {60, 80}, {0.6f, 0.8f}},
      {"handle range shortens the handle's travel", {0, 200}, 0, 0.5f, Axes::Both, false, 1, {0, 1}, {0, 50}, {0, 1}},
      {"inside the dead zone reads zero", {20, 0}, 0.3f, 1, Axes::Both, false, 1, {0, 0}, {0, 0}, {0, 0}},
      {"past the dead zone is not rescaled", {40, 0}, 0.3f, 1, Axes::Both, false, 1, {0.4f, 0}, {40, 0}, {0.4f, 0}},
      {"horizontal only", {50, 50}, 0, 1, Axes::Horizontal, false, 1, {0.5f, 0}, {50, 0}, {0.5f, 0}},
      {"vertical only", {50, -50}, 0, 1, Axes::Vertical, false, 1, {0, -0.5f}, {0, -50}, {0, -0.5f}},
      {"snapping by sectors", {80, 20}, 0, 1, Axes::Both, true, 1, {0.8f, 0.2f}, {80, 20}, {1, 0}},
      {"snapping on a diagonal", {50, 45}, 0, 1, Axes::Both, true, 1, {0.5f, 0.45f}, {50, 45}, {1, 1}},
      {"a scaled canvas measures in canvas units", {100, 0}, 0, 1, Axes::Both, false, 2, {0.5f, 0}, {50, 0}, {0.5f, 0}},
  };
  for (const JoystickCase& c : cases) {
    UiWorld ui(800 * c.screenScale, 600 * c.screenScale);
    engine::Canvas& canvas = ui.MakeCanvas("Canvas");
    canvas.gameObject().AddComponent<engine::CanvasScaler>().uiScaleMode =
        engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    engine::Image& base = ui.MakeImage("Base", canvas, {-250, -150}, {200, 200});
    // Placed off centre on purpose, so the check after the first frame shows that the stick moves
    // its handle to the middle.
    engine::RectTransform& knob = ui.MakeElement("Knob", base, {7, 7}, {80, 80}, {0, 0});
    auto& stick = base.gameObject().AddComponent<Joystick>();
    stick.background = engine::RefTo(*base.rectTransform());
    stick.handle = engine::RefTo(knob);
    stick.deadZone = c.deadZone;
    stick.handleRange = c.handleRange;
    stick.axisOptions = c.axes;
    stick.snapX = stick.snapY = c.snap;
    ui.Frame();
    EXPECT_EQ(knob.anchoredPosition(), glm::vec2(0)) << c.what << ": centred at start";

    // The base sits at (-250, -150) from the middle of an 800 x 600 layout, which is (150, 150) on
    // screen. At scale 2 the press point doubles, and an offset of 100 pixels counts as 50 canvas
    // units.
    const glm::vec2 centre = glm::vec2(150, 150) * static_cast<float>(c.screenScale);
    ui.Press(centre);
    ui.MoveMouse(centre + c.pointerOffset);
    EXPECT_NEAR(stick.input().x, c.input.x, 1e-5f) << c.what;
    EXPECT_NEAR(stick.input().y, c.input.y, 1e-5f) << c.what;
    EXPECT_NEAR(knob.anchoredPosition().x, c.handle.x, 1e-3f) << c.what;
    EXPECT_NEAR(knob.anchoredPosition().y, c.handle.y, 1e-3f) << c.what;
    EXPECT_NEAR(stick.Horizontal(), c.direction.x, 1e-5f) << c.what;
    EXPECT_NEAR(stick.Vertical(), c.direction.y, 1e-5f) << c.what;

    ui.Release(centre + c.pointerOffset);
    EXPECT_EQ(stick.Direction(), glm::vec2(0)) << c.what;
    EXPECT_EQ(knob.anchoredPosition(), glm::vec2(0)) << c.what;
  }
}

// Finger 4 lands 50 above the centre and gives 0.5 at once, without moving. Finger 9 goes down,
// moves and lifts elsewhere; the stick must neither follow it nor take its release for that of
// finger 4.
TEST(Joystick, APressJumpsTheStickAndAnotherFingerLeavesItAlone) {
  UiWorld ui;
  engine::Canvas& canvas = ui.MakeCanvas("Canvas");
  engine::Image& base = ui.MakeImage("Base", canvas, {-250, -150}, {200, 200});
  engine::RectTransform& knob = ui.MakeElement("Knob", base, {0, 0}, {80, 80});
  auto& stick = base.gameObject().AddComponent<Joystick>();
  stick.background = engine::RefTo(*base.rectTransform());
  stick.handle = engine::RefTo(knob);
  ui.MakeImage("Camera area", canvas, {200, 0}, {300, 300});

  ui.input.TouchBegan(4, {150, 200});
  ui.Frame();
  EXPECT_EQ(stick.Direction(), glm::vec2(0, 0.5f)) << "the press itself places the stick";
  ui.input.TouchBegan(9, {600, 300});
  ui.Frame();
  ui.input.TouchEnded(9, {650, 300});
  ui.Frame();
  EXPECT_EQ(stick.Direction(), glm::vec2(0, 0.5f));
  ui.input.TouchEnded(4, {150, 200});
  ui.Frame();
  EXPECT_EQ(stick.Direction(), glm::vec2(0));

  // Disabling a held stick lets it go: no release would reach it.
  ui.input.TouchBegan(5, {100, 150});
  ui.Frame();
  EXPECT_EQ(stick.Direction(), glm::vec2(-0.5f, 0));
  // Checked with no frame in between: disabling itself resets direction and handle, even though
  // finger 5 is still down.
  stick.SetEnabled(false);
  EXPECT_EQ(stick.Direction(), glm::vec2(0));
  EXPECT_EQ(knob.anchoredPosition(), glm::vec2(0));
}

}  // namespace
}  // namespace ui_test
