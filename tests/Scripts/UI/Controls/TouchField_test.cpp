/*
 * Feeds camera rotation vectors through the hub and reads the orbit rig's axes, which the touch
 * field turns by an amount scaled with the frame's delta time. Vectors sent while the field is
 * disabled are lost.
 */
#include "Scripts/UI/Input/TouchField.h"

#include "ControlsFixture.h"
#include "engine/camera/OrbitRig.h"

namespace controls_test {
namespace {

struct RigFixture : ControlsFixture {
  engine::OrbitRig* rig = nullptr;
  TouchField* field = nullptr;

  RigFixture() {
    engine::SceneObject& object = h.world().CreateObject("Rig");
    rig = &object.AddComponent<engine::OrbitRig>();
    // A value unlike the final one, so the check for 0.1 proves that it was overwritten.
    field = &Add<TouchField>(object, [](TouchField& t) { t.sensX = 5.0f; });
    h.Frames(1);
  }
};

TEST(TouchField, ADragTurnsTheHeadingByTwentyTimesXAndLowersTheVerticalAxisForAnUpwardDrag) {
  RigFixture f;
  EXPECT_FLOAT_EQ(f.field->sensX, 0.1f) << "the factors are set again before the first frame";
  EXPECT_FLOAT_EQ(f.field->sensY, -0.1f);
  const float dt = f.h.world().time().deltaTime;
  f.hub->UpdateCameraRotateChanged({3.0f, 4.0f});
  // With a frame of 1/60 s, the drag (3, 4) turns the heading by 60 / 60 = 1 and takes the
  // vertical axis from 0.5 to about 0.4933.
  EXPECT_NEAR(f.rig->xAxis.value, 20.0f * 3.0f * dt, 1e-5f);
  EXPECT_NEAR(f.rig->yAxis.value, 0.5f - 0.1f * 4.0f * dt, 1e-6f);
}

TEST(TouchField, ItTurnsTheRigOnlyWhileEnabledAndOnlyOncePerRelayedVector) {
  RigFixture f;
  f.field->SetEnabled(false);
  f.hub->UpdateCameraRotateChanged({3.0f, 4.0f});
  EXPECT_EQ(f.rig->xAxis.value, 0.0f);
  f.field->SetEnabled(true);
  f.hub->UpdateCameraRotateChanged({3.0f, 0.0f});
  // 60 times the delta, not 120: the vector sent while disabled is not made up for.
  EXPECT_NEAR(f.rig->xAxis.value, 60.0f * f.h.world().time().deltaTime, 1e-5f);

  // Stopped time turns nothing: the drag is scaled by the frame's scaled time.
  f.h.world().SetTimeScale(0.0f);
  f.h.Frames(1);
  const float before = f.rig->xAxis.value;
  f.hub->UpdateCameraRotateChanged({3.0f, 4.0f});
  EXPECT_EQ(f.rig->xAxis.value, before);
}

}  // namespace
}  // namespace controls_test
