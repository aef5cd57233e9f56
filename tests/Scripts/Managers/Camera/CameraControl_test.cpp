/*
 * Checks that the mouse steers the orbit rig only while the touch area is held, and how that hold
 * begins and ends. Most tests call the touch area's pointer handlers directly; one sends mouse
 * buttons through an event system and a canvas instead. Input is set first and a frame run after
 * it, so the assertions see what that same frame did.
 */
#include "Scripts/Managers/Camera/CameraControl.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/UI/Input/InputHandler.h"
#include "engine/camera/CameraRigs.h"
#include "engine/camera/OrbitRig.h"
#include "engine/core/Container.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using larnwick::testing::Harness;

// Holds a booted game with a touch area and a rig under CameraControl. The raw pointers refer to
// components in the world of `h`, so they are good only as long as the fixture. With
// `bindTouchArea` false the touch area exists but the container does not know it.
struct ControlFixture {
  Harness h;
  InputHandler* touchArea = nullptr;
  engine::OrbitRig* rig = nullptr;
  glm::vec2 mouse{300.0f, 300.0f};
  explicit ControlFixture(bool bindTouchArea = true) {
    EXPECT_TRUE(h.BootGame());
    engine::InstallCameraRig(h.world());
    touchArea = &h.world().CreateObject("Touch area").AddComponent<InputHandler>();
    if (bindTouchArea) h.world().activeScene().container()->BindInstance(engine::RefTo(*touchArea));
    engine::SceneObject& object = h.world().CreateObject("Rig");
    // The object stays inactive while it is put together, so CameraControl does not start before
    // InjectAndActivate has given it its dependencies.
    object.SetActive(false);
    rig = &object.AddComponent<engine::OrbitRig>();
    auto& control = object.AddComponent<CameraControl>();
    h.InjectAndActivate(control);
    // A frame at the starting position lets the first DragFrame measure its own 10 pixels only,
    // not the jump to (300, 300).
    h.input().MouseMove(mouse);
    h.Frames(1);
  }
  // Calls the handler directly, so no canvas or event system is needed; the hold lasts until
  // PointerUp.
  void PointerDown() {
    engine::PointerEventData data;
    touchArea->OnPointerDown(data);
  }
  void PointerUp() {
    engine::PointerEventData data;
    touchArea->OnPointerUp(data);
  }
  /// One frame in which the mouse moves right and up by `step` pixels.
  void DragFrame(float step = 10.0f) {
    mouse += glm::vec2(step);
    h.input().MouseMove(mouse);
    h.Frames(1);
  }
};

TEST(InputHandler, OnDownFollowsTheLastPointerEventWhicheverPointerSentIt) {
  ControlFixture f;
  EXPECT_FALSE(f.touchArea->onDown) << "false until the first pointer down";
  engine::PointerEventData first;
  first.pointerId = 0;
  engine::PointerEventData second;
  second.pointerId = 1;
  f.touchArea->OnPointerDown(first);
  EXPECT_TRUE(f.touchArea->onDown);
  // The flag is single and does not count pointers: down, down, up leaves it false although one
  // pointer has not been released.
  f.touchArea->OnPointerDown(second);
  f.touchArea->OnPointerUp(first);
  EXPECT_FALSE(f.touchArea->onDown) << "the second finger still holds, yet the last event was an up";
}

TEST(CameraControl, WithThePointerNotHeldTheMouseDoesNotTurnTheRig) {
  ControlFixture f;
  // The mouse travels 100 pixels each way, yet both axes must keep their starting values of 0 and
  // 0.5.
  for (int i = 0; i < 10; ++i) f.DragFrame();
  EXPECT_EQ(f.rig->xAxis.inputAxisName(), "");
  EXPECT_EQ(f.rig->yAxis.inputAxisName(), "");
  EXPECT_FLOAT_EQ(f.rig->xAxis.value, 0.0f);
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, 0.5f);
}

TEST(CameraControl, WhileThePointerIsHeldTheMouseTurnsTheRigThroughTheNamedAxes) {
  ControlFixture f;
  f.PointerDown();
  f.DragFrame();
  EXPECT_EQ(f.rig->xAxis.inputAxisName(), "Mouse X");
  EXPECT_EQ(f.rig->yAxis.inputAxisName(), "Mouse Y");
  EXPECT_FLOAT_EQ(f.rig->xAxis.inputAxisValue, 1.0f) << "10 pixels at 0.1";
  EXPECT_LT(f.rig->xAxis.value, 0.0f) << "turned in the same frame, the heading inverted";
  EXPECT_GT(f.rig->yAxis.value, 0.5f);
}

TEST(CameraControl, ReleasingStopsTheMouseSteeringInTheSameFrame) {
  ControlFixture f;
  f.PointerDown();
  for (int i = 0; i < 5; ++i) f.DragFrame();
  // The rig must already be turning here, or the fading checked below would prove nothing.
  ASSERT_LT(f.rig->xAxis.speed(), 0.0f);
  f.PointerUp();
  f.DragFrame();
  EXPECT_EQ(f.rig->xAxis.inputAxisName(), "");
  // The frame of the release has to clear the input value; the 1.0 left from the last drag would
  // go on steering.
  EXPECT_EQ(f.rig->xAxis.inputAxisValue, 0.0f);
  EXPECT_EQ(f.rig->yAxis.inputAxisValue, 0.0f);
  // The mouse goes on moving, yet the turn only dies away at the deceleration rate.
  float previous = std::abs(f.rig->xAxis.speed());
  for (int i = 0; i < 30; ++i) {
    f.DragFrame();
    EXPECT_EQ(f.rig->xAxis.inputAxisValue, 0.0f);
    // The comparison is strict, so the speed must still be falling, not yet at rest, in the last
    // of the 30 frames.
    EXPECT_LT(std::abs(f.rig->xAxis.speed()), previous);
    previous = std::abs(f.rig->xAxis.speed());
  }
  EXPECT_LT(previous, 1.0f) << "degrees per second, down from 300";
}

TEST(CameraControl, APressOnTheTouchAreaLetsTheMouseTurnTheRigInTheSameFrame) {
  ControlFixture f;
  engine::World& world = f.h.world();
  // The screen is 800 wide, so the area ends at x = 400. The mouse starts inside it at 300.
  world.Add(std::make_unique<engine::Screen>(800, 600));
  world.Add(std::make_unique<engine::SpriteLibrary>());
  world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
  auto& canvas = world.CreateObject("Canvas").AddComponent<engine::Canvas>();
  // The touch area fills the left half of the screen.
  auto& area = f.touchArea->gameObject();
  area.transform().SetParent(&canvas.transform(), false);
  auto& layout = area.AddComponent<engine::RectTransform>();
  layout.SetAnchorMin({0.0f, 0.0f});
  layout.SetAnchorMax({0.5f, 1.0f});
  layout.SetSizeDelta({0.0f, 0.0f});
  area.AddComponent<engine::Image>();
  f.h.Frames(1);

  f.h.input().MouseButton(0, true);
  f.DragFrame();
  EXPECT_TRUE(f.touchArea->onDown);
  EXPECT_LT(f.rig->xAxis.value, 0.0f);

  // Dragged off the area, the press still holds until it is let go.
  f.DragFrame(200.0f);
  EXPECT_TRUE(f.touchArea->onDown);
  f.h.input().MouseButton(0, false);
  f.DragFrame();
  EXPECT_FALSE(f.touchArea->onDown);
  EXPECT_EQ(f.rig->xAxis.inputAxisName(), "");

  // A press outside the area does not hold it.
  f.mouse = {700.0f, 300.0f};
  // Placed at 700 and dragged to 710, the mouse is outside the area when the button goes down.
  f.h.input().MouseMove(f.mouse);
  f.h.input().MouseButton(0, true);
  f.DragFrame();
  EXPECT_FALSE(f.touchArea->onDown);
}

TEST(CameraControl, ATouchDragWritingTheAxesDirectlyStillTurnsTheRigWhileNotHeld) {
  ControlFixture f;
  // With no input axis named, the frame must keep the 30 degrees written here, neither adding to
  // them nor resetting them.
  f.rig->xAxis.value += 30.0f;
  f.h.Frames(1);
  EXPECT_FLOAT_EQ(f.rig->xAxis.value, 30.0f);
}

TEST(CameraControl, WithoutATouchAreaEachFrameFailsAndIsLogged) {
  ControlFixture f(false);
  // The fixture has already run one frame, so the first failure is in the log by now.
  const auto errors = f.h.Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("InputHandler"), std::string::npos) << errors[0];
  // Clearing the log drops the errors of the set-up, so the count below covers exactly the next
  // two frames.
  f.h.log().Clear();
  f.h.Frames(2);
  EXPECT_EQ(f.h.Errors().size(), 2u) << "one failed update a frame";
}

}  // namespace
