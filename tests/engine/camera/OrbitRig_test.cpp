/*
 * Drives an orbit rig through whole frames and checks where the camera ends up around its target.
 * The horizontal axis gives a heading in degrees, the vertical one a position from 0 to 1 between
 * the bottom and top orbits; a spline turns both into an offset from the follow target. The rig is
 * placed after LateUpdate, and values written directly to its fields take effect only then. Most
 * expected positions come from the fixture's target at (1, 2, 3) plus the middle orbit, 2.5 up and
 * 3 back.
 */
#include "engine/camera/OrbitRig.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/camera/CameraRigs.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using larnwick::testing::Harness;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

/// Moves its object in LateUpdate, the last thing before the rig.
class LateMover : public Component {
 public:
  glm::vec3 step{0.0f};
  void LateUpdate() override { transform().Translate(step); }
};

struct RigFixture {
  Harness h;
  SceneObject* target = nullptr;
  OrbitRig* rig = nullptr;
  RigFixture() {
    // Sets up the camera rigs in the world before a rig is added, as the placement checks depend
    // on their update.
    InstallCameraRig(h.world());
    target = &h.world().CreateObject("Player");
    target->transform().SetPosition({1.0f, 2.0f, 3.0f});
    rig = &h.world().CreateObject("Rig").AddComponent<OrbitRig>();
    rig->follow = RefTo(target->transform());
    rig->lookAt = RefTo(target->transform());
  }
  glm::vec3 camera() const { return rig->transform().position(); }
};

TEST(OrbitRig, StandsOnThePathAroundTheFollowTargetAndLooksAtTheLookAtTarget) {
  struct Case {
    float heading;
    float y;
    glm::vec3 offset;  // (right, up, forward) from the target
  } cases[] = {
      {0.0f, 0.0f, {0.0f, 0.4f, -1.3f}},     // bottom orbit
      {0.0f, 0.5f, {0.0f, 2.5f, -3.0f}},     // middle orbit
      {0.0f, 1.0f, {0.0f, 4.5f, -1.75f}},    // top orbit
      {90.0f, 0.5f, {-3.0f, 2.5f, 0.0f}},    // a positive heading swings the back round to -X
      {180.0f, 0.5f, {0.0f, 2.5f, 3.0f}},
  };
  for (const Case& c : cases) {
    // A fresh world for each case, so neither axis carries anything over from the last one.
    RigFixture f;
    f.rig->xAxis.value = c.heading;
    f.rig->yAxis.value = c.y;
    f.h.Frames(1);
    const std::string what = "heading " + std::to_string(c.heading) + ", y " + std::to_string(c.y);
    ExpectNear(f.camera(), glm::vec3(1.0f, 2.0f, 3.0f) + c.offset, 1e-4f, what);
    // Computed from the camera's actual position, so the aim is judged separately from the
    // placement.
    const glm::vec3 towardsTarget = glm::normalize(f.target->transform().position() - f.camera());
    ExpectNear(f.rig->transform().forward(), towardsTarget, 1e-4f, what);
  }
}

TEST(OrbitRig, FollowsWhatLateUpdateMovedInTheSameFrame) {
  RigFixture f;
  auto& mover = f.target->AddComponent<LateMover>();
  mover.step = {0.5f, 0.0f, 0.0f};
  f.h.Frames(3);
  // Three steps of 0.5 take the target from x = 1 to 2.5. A rig updated before LateUpdate would
  // lag one step behind, at 2.0.
  ExpectNear(f.camera(), glm::vec3(2.5f, 4.5f, 0.0f), 1e-4f, "target at x = 2.5 after three LateUpdates");
}

TEST(OrbitRig, WithoutTargetsTheRigNeitherMovesNorTurns) {
  RigFixture f;
  f.rig->follow.Reset();
  f.rig->lookAt.Reset();
  // An arbitrary place away from the origin, so a rig that wrote a default position would be
  // noticed.
  f.rig->transform().SetPosition({7.0f, 8.0f, 9.0f});
  f.h.Frames(2);
  EXPECT_EQ(f.camera(), glm::vec3(7.0f, 8.0f, 9.0f));
  EXPECT_EQ(f.rig->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST(OrbitRig, DirectlyWrittenAxisValuesAreWrappedOrClampedAtTheNextUpdate) {
  RigFixture f;
  f.h.Frames(1);
  f.rig->xAxis.value = 190.0f;
  f.rig->yAxis.value = 1.7f;
  // The value is a plain field: writing it neither wraps nor clamps. The next update brings 190 to
  // 190 - 360 = -170 and cuts the vertical 1.7 to 1.
  EXPECT_FLOAT_EQ(f.rig->xAxis.value, 190.0f);
  f.h.Frames(1);
  EXPECT_NEAR(f.rig->xAxis.value, -170.0f, 1e-4f);
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, 1.0f);
}

TEST(OrbitRig, MouseMovementTurnsTheHeadingInvertedAndItWrapsRoundWithinTheRange) {
  RigFixture f;
  // This first move and frame give the mouse a starting position; the loop then adds a steady 10
  // pixels per frame.
  f.h.input().MouseMove({100.0f, 100.0f});
  f.h.Frames(1);
  float previous = f.rig->xAxis.value;
  bool wrapped = false;
  for (int frame = 0; frame < 90; ++frame) {
    f.h.input().MouseMove({100.0f + 10.0f * (frame + 1), 100.0f});
    f.h.Frames(1);
    const float heading = f.rig->xAxis.value;
    ASSERT_GE(heading, -180.0f);
    ASSERT_LE(heading, 180.0f);
    ASSERT_LT(f.rig->xAxis.speed(), 0.0f) << "moving right turns the heading down";
    // The heading falls all the time, so the one way it can rise is by passing -180 and coming
    // back in near +180.
    if (heading > previous) wrapped = true;
    previous = heading;
  }
  EXPECT_TRUE(wrapped) << "the heading came back in at +180";
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, 0.5f) << "no vertical movement";
}

TEST(OrbitRig, MouseMovementUpRaisesTheCameraTowardsTheTopOrbit) {
  RigFixture f;
  f.h.input().MouseMove({100.0f, 100.0f});
  f.h.Frames(1);
  for (int frame = 0; frame < 10; ++frame) {
    f.h.input().MouseMove({100.0f, 100.0f + 5.0f * (frame + 1)});
    f.h.Frames(1);
  }
  EXPECT_GT(f.rig->yAxis.value, 0.5f);
  // The target's height of 2 plus the middle orbit's 2.5, where the camera started.
  EXPECT_GT(f.camera().y, 2.0f + 2.5f);
}

TEST(OrbitRig, TimeScaleZeroFreezesBothAxesYetTheRigStillFollows) {
  RigFixture f;
  f.h.input().MouseMove({100.0f, 100.0f});
  f.h.Frames(1);
  f.h.world().SetTimeScale(0.0f);
  // Out of range on purpose: if the axis were processed at all while time stands still, this would
  // be wrapped to -170.
  f.rig->xAxis.value = 190.0f;
  for (int frame = 0; frame < 5; ++frame) {
    f.h.input().MouseMove({100.0f + 20.0f * (frame + 1), 100.0f + 20.0f * (frame + 1)});
    f.h.Frames(1);
  }
  EXPECT_FLOAT_EQ(f.rig->xAxis.value, 190.0f) << "not moved, not even wrapped";
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, 0.5f);
  EXPECT_EQ(f.rig->xAxis.speed(), 0.0f);

  f.target->transform().SetPosition({0.0f, 0.0f, 0.0f});
  f.h.Frames(1);
  // With the target at the origin, the camera's position equals the spline's offset. The heading
  // of 190 is used as written, without wrapping.
  ExpectNear(f.camera(), f.rig->spline().CameraOffset(190.0f, 0.5f), 1e-4f, "placed on the written heading");
}

TEST(OrbitRig, ChangedOrbitsApplyAtTheNextRigUpdate) {
  RigFixture f;
  f.h.Frames(1);
  f.rig->orbits[1] = {5.0f, 6.0f};
  // Writing an orbit doesn't touch the spline or the camera until the next update, so this is
  // still the old middle orbit.
  ExpectNear(f.camera(), glm::vec3(1.0f, 4.5f, 0.0f), 1e-4f, "not yet");
  f.h.Frames(1);
  // Height 5 and radius 6 around (1, 2, 3) give (1, 2 + 5, 3 - 6).
  ExpectNear(f.camera(), glm::vec3(1.0f, 7.0f, -3.0f), 1e-4f, "middle orbit 5 high, 6 out");
  EXPECT_EQ(f.rig->spline().orbits()[1].radius, 6.0f);
}

TEST(OrbitRig, AnUnknownAxisNameIsLoggedAndLeavesThatRigWhereItWasWhileOthersMove) {
  RigFixture f;
  auto& other = f.h.world().CreateObject("Other rig").AddComponent<OrbitRig>();
  other.follow = RefTo(f.target->transform());
  // The name is accepted here without complaint; the error comes when the rig is updated and looks
  // the axis up.
  f.rig->xAxis.SetName("Mouse Z");
  f.rig->yAxis.value = 1.0f;
  f.h.Frames(1);
  const auto errors = f.h.Errors();
  // One error for the one failing rig, naming its object and the axis.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("OrbitRig on 'Rig'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("Mouse Z"), std::string::npos) << errors[0];
  // The rig was never placed, so it still stands where it was created, although its follow target
  // is set.
  EXPECT_EQ(f.camera(), glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(f.rig->yAxis.value, 1.0f);
  // The failure must stay with its own rig: the second one is placed on the middle orbit in the
  // same frame.
  ExpectNear(other.transform().position(), glm::vec3(1.0f, 4.5f, 0.0f), 1e-4f, "the other rig");
}

TEST(OrbitRig, ADisabledRigStaysPutUntilEnabledAgain) {
  RigFixture f;
  f.h.Frames(1);
  f.rig->SetEnabled(false);
  f.target->transform().SetPosition({10.0f, 0.0f, 0.0f});
  f.h.Frames(2);
  // Still the place around the old target, although the target has moved since.
  ExpectNear(f.camera(), glm::vec3(1.0f, 4.5f, 0.0f), 1e-4f, "disabled");
  f.rig->SetEnabled(true);
  f.h.Frames(1);
  // One frame after enabling, the rig stands fully at the new target, (10, 0, 0) plus (0, 2.5,
  // -3), with no gradual catching up.
  ExpectNear(f.camera(), glm::vec3(10.0f, 2.5f, -3.0f), 1e-4f, "enabled");
}

}  // namespace
}  // namespace engine
