/*
 * Checks that the Transform shortcuts write the intended property, in world or local space, and
 * leave the rest alone. A child object sits under a moved and scaled parent, so mixing up the two
 * spaces shows in the numbers. Each test starts tweens through the shortcuts, advances the manager
 * by hand and reads the transform back. Overlapping punches and the destruction of a tweened
 * object are covered too.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float AngleBetween(glm::quat a, glm::quat b) {
  float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

class TransformTweensTest : public ::testing::Test {
 protected:
  // The members below build on one another in order: the manager uses the world's log, the
  // shortcuts use the manager, and the object needs its parent.
  World world;
  TweenManager tweens{world.log()};
  TransformTweens shortcuts{tweens};
  SceneObject& parent = world.CreateObject("parent");
  SceneObject& object = world.CreateObject("object", &parent.transform());
  Transform& t = object.transform();

  void SetUp() override {
    // A parent that moves and scales makes world and local values differ.
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    // With this parent, local (1, 2, 0) is world (10 + 2 * 1, 2 * 2, 0) = (12, 4, 0).
    parent.transform().SetLocalScale(glm::vec3(2.0f));
  }
  // Advances both of the manager's times alike.
  void Frame(float dt) { tweens.Advance(dt, dt); }
};

TEST_F(TransformTweensTest, MovesWriteWorldOrLocalPosition) {
  t.SetLocalPosition({1.0f, 1.0f, 1.0f});
  shortcuts.Move(t, {12.0f, 4.0f, 0.0f}, 1.0f);
  Frame(1.0f);
  ExpectNear(t.position(), {12.0f, 4.0f, 0.0f});
  shortcuts.MoveLocal(t, {0.0f, 0.0f, 3.0f}, 1.0f);
  Frame(1.0f);
  ExpectNear(t.localPosition(), {0.0f, 0.0f, 3.0f});
}

TEST_F(TransformTweensTest, OneAxisMoveKeepsWhatElseMovesTheOtherAxes) {
  t.SetPosition({10.0f, 5.0f, 0.0f});
  shortcuts.MoveY(t, 4.0f, 1.0f).SetEase(Ease::Linear);
  Frame(0.5f);
  // Something else slides the object sideways while it sinks.
  t.SetPosition(t.position() + glm::vec3(3.0f, 0.0f, 0.0f));
  Frame(0.5f);
  ExpectNear(t.position(), {13.0f, 4.0f, 0.0f});

  t.SetLocalPosition({1.0f, 2.0f, 3.0f});
  shortcuts.MoveLocalX(t, 151.0f, 1.0f);
  Frame(1.0f);
  ExpectNear(t.localPosition(), {151.0f, 2.0f, 3.0f});
}

TEST_F(TransformTweensTest, ScaleWritesLocalScale) {
  // In-back dips below 0 on the way, so the object first grows a little past its size before it
  // shrinks.
  shortcuts.Scale(t, glm::vec3(0.0f), 0.25f).SetEase(Ease::InBack);
  Frame(0.25f);
  // Compared exactly, so no sliver of scale may remain.
  EXPECT_EQ(t.localScale(), glm::vec3(0.0f));
}

TEST_F(TransformTweensTest, RotateTurnsTheWorldRotationAndRotateLocalTheLocalOne) {
  // With the parent turned by 90, a world yaw of 165 is a local yaw of 75, so writing the wrong
  // one would fail.
  parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  shortcuts.Rotate(t, {0.0f, -195.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  Frame(1.0f);
  EXPECT_NEAR(AngleBetween(t.rotation(), EulerToQuat({0.0f, 165.0f, 0.0f})), 0.0f, 0.05f);
  shortcuts.RotateLocal(t, {0.0f, 30.0f, 0.0f}, 1.0f);
  Frame(1.0f);
  EXPECT_NEAR(AngleBetween(t.localRotation(), EulerToQuat({0.0f, 30.0f, 0.0f})), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchesDriveLocalValuesAndOverlappingPunchesSettleAtRest) {
  t.SetLocalScale(glm::vec3(1.0f));
  shortcuts.PunchScale(t, glm::vec3(1.1f), 0.25f);
  Frame(0.05f);
  // A second punch beside the running one, as repeated counts give the HUD icon.
  TweenHandle second = shortcuts.PunchScale(t, glm::vec3(1.1f), 0.25f);
  Frame(0.25f / 3.0f);
  // The first punch is at about 1.92 when the second begins. The peak is still 1 + 1.1, so both
  // punches share one rest value without the caller passing a key.
  ExpectNear(t.localScale(), glm::vec3(2.1f));
  for (int i = 0; i < 6; ++i) Frame(0.05f);
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(t.localScale(), glm::vec3(1.0f));

  t.SetLocalPosition({0.0f, 0.0f, 0.0f});
  shortcuts.PunchPosition(t, {0.0f, 2.0f, 0.0f}, 1.0f, 2);
  // 1 s at vibrato 2 makes two segments lasting 1/3 s and 2/3 s, so this is the peak.
  Frame(1.0f / 3.0f);
  ExpectNear(t.localPosition(), {0.0f, 2.0f, 0.0f});

  shortcuts.PunchRotation(t, {0.0f, 0.0f, 15.0f}, 3.0f, 3);
  // 3 s at vibrato 3 makes nine segments, the first of 1/15 s. The position punch is still running
  // meanwhile.
  Frame(1.0f / 15.0f);
  EXPECT_NEAR(AngleBetween(t.localRotation(), EulerToQuat({0.0f, 0.0f, 15.0f})), 0.0f, 0.05f);
}

TEST_F(TransformTweensTest, DestroyedObjectEndsItsTweensSilently) {
  int done = 0;
  TweenHandle move = shortcuts.MoveLocal(t, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++done; });
  TweenHandle punch = shortcuts.PunchScale(t, glm::vec3(1.0f), 1.0f);
  Frame(0.1f);
  world.Destroy(object);
  // Lets the world carry out the destruction before the tweens advance again; t must not be used
  // from here on.
  world.RunFrame(0.016f);
  // Brings the total to 1.1 s, past the end of both tweens, so a completion callback would have
  // had its chance to run.
  Frame(1.0f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(punch.IsActive());
  EXPECT_EQ(done, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
