/*
 * Checks how the zoom value moves and how it scales the orbits of a rig. Requests enter as player
 * states through the GameManager and tween the value by a quarter; the wheel enters through the
 * input. The results are read from zAxis and from the rig. The orbits trail a tweened value by one
 * frame, so a test that reads the factor after a tween runs an extra frame.
 */
#include "Scripts/Managers/Camera/CameraZoom.h"

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "engine/camera/CameraRigs.h"
#include "engine/camera/OrbitRig.h"
#include "engine/input/Input.h"

namespace {

using larnwick::testing::Harness;

// 0.25 s at 60 frames a second; the first tween pass is in the frame after the request.
constexpr int kTweenFrames = 15;

// Sets up a CameraZoom with an orbit rig on a child object. No frame runs here, which lets a test
// add or change rigs before the zoom picks one. Without a rig, `rig` stays null and factor() must
// not be called.
struct ZoomFixture {
  Harness h;
  GameManager* hub = nullptr;
  CameraZoom* zoom = nullptr;
  engine::OrbitRig* rig = nullptr;
  explicit ZoomFixture(bool withRig = true) {
    EXPECT_TRUE(h.BootGame());
    engine::InstallCameraRig(h.world());
    hub = &h.Get<GameManager>("GameManager");
    zoom = &h.Spawn<CameraZoom>("Camera rig holder");
    if (withRig) {
      rig = &h.world().CreateObject("Rig", &zoom->transform()).AddComponent<engine::OrbitRig>();
      // Each orbit is a height, then a radius. The middle radius of 4 is the divisor in factor().
      rig->orbits = {{{4.0f, 2.0f}, {2.0f, 4.0f}, {1.0f, 1.0f}}};
    }
  }
  void Raise(PlayerState state) { hub->UpdatePlayerState(state); }
  /// The factor the rig's middle orbit is scaled by.
  float factor() const { return rig->orbits[1].radius / 4.0f; }
};

TEST(CameraZoom, ScalesEveryOrbitByTheFactorOfTheZoomValueEveryFrame) {
  ZoomFixture f;
  f.h.Frames(1);
  EXPECT_FLOAT_EQ(f.zoom->zAxis.value, 0.5f);
  // At 0.5 the value lies halfway between the factors 0.5 and 1, which gives 0.75: 4 becomes 3, 2
  // becomes 1.5 and 1 becomes 0.75.
  const std::array<engine::Orbit, 3> expected{{{3.0f, 1.5f}, {1.5f, 3.0f}, {0.75f, 0.75f}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(f.rig->orbits[i].height, expected[i].height) << i;
    EXPECT_FLOAT_EQ(f.rig->orbits[i].radius, expected[i].radius) << i;
  }
  // Anything else writing the orbits is overwritten from the copy taken before the first frame.
  f.rig->orbits[0] = {100.0f, 100.0f};
  f.h.Frames(1);
  EXPECT_FLOAT_EQ(f.rig->orbits[0].height, 3.0f);

  f.zoom->minZoom = 0.2f;
  f.zoom->maxZoom = 3.0f;
  f.zoom->zAxis.value = 0.25f;
  f.h.Frames(1);
  // 0.2 + 0.25 × (3.0 - 0.2) = 0.9.
  EXPECT_FLOAT_EQ(f.factor(), 0.9f);
}

TEST(CameraZoom, ZoomInStepsAQuarterDownAndTheFactorStopsAtMinZoom) {
  ZoomFixture f;
  f.h.Frames(1);
  // The last step tweens to -0.25, beyond the axis range. That value is seen right after the
  // tween; the next frame brings it back to 0, while the factor never drops below 0.5.
  struct Step {
    float value;
    float factor;
  } steps[] = {{0.25f, 0.625f}, {0.0f, 0.5f}, {-0.25f, 0.5f}};
  for (const Step& step : steps) {
    f.Raise(PlayerState::zoomIn);
    f.h.Frames(kTweenFrames);
    EXPECT_NEAR(f.zoom->zAxis.value, step.value, 1e-6f);
    // The zoom step runs before the tweens: the orbits take the new value next frame.
    f.h.Frames(1);
    EXPECT_NEAR(f.factor(), step.factor, 1e-6f);
  }
  EXPECT_FLOAT_EQ(f.zoom->zAxis.value, 0.0f) << "the axis' own range brought the value back in";
}

TEST(CameraZoom, ARequestDuringAZoomKillsItAndStepsFromThePartlyMovedValue) {
  ZoomFixture f;
  f.h.Frames(1);
  f.Raise(PlayerState::zoomOut);
  // Six of the fifteen frames leave the first tween unfinished, somewhere between 0.5 and 0.75.
  f.h.Frames(6);  // 0.1 s
  const float partly = f.zoom->zAxis.value;
  ASSERT_GT(partly, 0.5f);
  ASSERT_LT(partly, 0.75f);
  f.Raise(PlayerState::zoomOut);
  f.h.Frames(kTweenFrames);
  // The second step counts from the partly moved value, not from the first target, which would
  // have given 0.75 + 0.25 = 1.
  EXPECT_NEAR(f.zoom->zAxis.value, partly + 0.25f, 1e-6f);
  EXPECT_LT(f.zoom->zAxis.value, 1.0f);
  // If the first tween were still alive, these frames would let it pull the value back towards
  // 0.75.
  f.h.Frames(10);
  EXPECT_NEAR(f.zoom->zAxis.value, partly + 0.25f, 1e-6f) << "the first tween is gone for good";

  // An opposite request reverses from where the value stands.
  f.Raise(PlayerState::zoomIn);
  f.h.Frames(kTweenFrames);
  const float settled = f.zoom->zAxis.value;
  f.Raise(PlayerState::zoomOut);
  // Three frames stop the zoom out partway, so the zoom in that follows has a moving value to
  // reverse.
  f.h.Frames(3);
  const float reversing = f.zoom->zAxis.value;
  ASSERT_GT(reversing, settled);
  f.Raise(PlayerState::zoomIn);
  f.h.Frames(kTweenFrames);
  EXPECT_NEAR(f.zoom->zAxis.value, reversing - 0.25f, 1e-6f);
}

TEST(CameraZoom, JumpAndBoxSwitchAreIgnored) {
  ZoomFixture f;
  f.h.Frames(1);
  f.Raise(PlayerState::jump);
  f.Raise(PlayerState::boxSwitch);
  // A whole tween's length passes, so a zoom wrongly started by either state would show.
  f.h.Frames(kTweenFrames);
  EXPECT_FLOAT_EQ(f.zoom->zAxis.value, 0.5f);
}

TEST(CameraZoom, TheWheelMovesTheZoomValueWithinItsRange) {
  ZoomFixture f;
  f.h.Frames(1);
  f.h.input().MouseWheel(1.0f);
  f.h.Frames(1);
  const float afterOneNotch = f.zoom->zAxis.value;
  EXPECT_GT(afterOneNotch, 0.5f) << "away from the user zooms out";
  EXPECT_GT(f.factor(), 0.75f);
  for (int i = 0; i < 60; ++i) {
    // Sixty hard turns of the wheel push against the lower end; the value is checked in each
    // frame, as an overshoot could be gone by the last one.
    f.h.input().MouseWheel(-3.0f);
    f.h.Frames(1);
    ASSERT_GE(f.zoom->zAxis.value, 0.0f);
  }
  EXPECT_NEAR(f.zoom->zAxis.value, 0.0f, 1e-3f);
  EXPECT_NEAR(f.factor(), 0.5f, 1e-3f);
}

TEST(CameraZoom, WhileTheTimeScaleIsZeroNeitherTheWheelNorTheTweensMoveTheValue) {
  ZoomFixture f;
  f.h.Frames(1);
  f.h.world().SetTimeScale(0.0f);
  // The request is accepted while time stands still, but its tween gains nothing from the 30
  // frames below.
  f.Raise(PlayerState::zoomIn);
  for (int i = 0; i < 30; ++i) {
    f.h.input().MouseWheel(2.0f);
    f.h.Frames(1);
  }
  EXPECT_FLOAT_EQ(f.zoom->zAxis.value, 0.5f);
  f.h.world().SetTimeScale(1.0f);
  f.h.Frames(kTweenFrames + 1);
  // 0.5 - 0.25 is the tween alone; the wheel turns made during the stop are not caught up.
  EXPECT_NEAR(f.zoom->zAxis.value, 0.25f, 1e-6f) << "the held tween goes on afterwards";
}

TEST(CameraZoom, WithoutARigTheZoomIsInertButRequestsStillMoveTheAxis) {
  ZoomFixture f(false);
  // A rig on an inactive child is not taken either.
  engine::SceneObject& hidden = f.h.world().CreateObject("Hidden rig", &f.zoom->transform());
  auto& rig = hidden.AddComponent<engine::OrbitRig>();
  hidden.SetActive(false);
  f.h.Frames(1);
  f.Raise(PlayerState::zoomIn);
  f.h.Frames(kTweenFrames);
  EXPECT_NEAR(f.zoom->zAxis.value, 0.25f, 1e-6f);
  // The search for a rig is not repeated: this one becomes active too late and keeps its default
  // radius.
  hidden.SetActive(true);
  f.h.Frames(2);
  EXPECT_EQ(rig.orbits[1].radius, engine::OrbitSpline::kDefaultOrbits[1].radius);
  EXPECT_TRUE(f.h.Errors().empty()) << f.h.Errors()[0];
}

TEST(CameraZoom, ARigOnItsOwnObjectIsTakenFirst) {
  ZoomFixture f;
  auto& own = f.zoom->gameObject().AddComponent<engine::OrbitRig>();
  // Both rigs exist before the first frame, so the zoom has a real choice between them.
  f.h.Frames(1);
  EXPECT_FLOAT_EQ(own.orbits[1].radius, 3.0f * 0.75f);
  EXPECT_FLOAT_EQ(f.rig->orbits[1].radius, 4.0f) << "the child rig is left alone";
}

TEST(CameraZoom, ADisabledZoomDoesNotHearThePlayerStates) {
  ZoomFixture f;
  f.h.Frames(1);
  f.zoom->SetEnabled(false);
  f.Raise(PlayerState::zoomOut);
  // Enabling again and waiting a full tween shows that the missed request was not stored for
  // later.
  f.zoom->SetEnabled(true);
  f.h.Frames(kTweenFrames);
  EXPECT_FLOAT_EQ(f.zoom->zAxis.value, 0.5f);
  // A second request proves that listening has resumed: 0.5 + 0.25 = 0.75.
  f.Raise(PlayerState::zoomOut);
  f.h.Frames(kTweenFrames);
  EXPECT_NEAR(f.zoom->zAxis.value, 0.75f, 1e-6f);
}

}  // namespace
