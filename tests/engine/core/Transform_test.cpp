/*
 * Checks transform maths and hierarchy through a live World: Euler angles to quaternions and back,
 * world poses under a turned parent, and LookAt. Positions are compared per component through
 * ExpectNear, since rotations leave small rounding errors.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, EulerAnglesRoundTripInZXYOrder) {
  // The angles are compared as plain numbers, so 270 and 359 must come back as such and not as -90
  // and -1.
  for (glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(80, 270, 5), glm::vec3(0, 359, 0)}) {
    ExpectNear(engine::QuatToEuler(engine::EulerToQuat(euler)), euler);
  }
  // Positive yaw turns forward (+Z) toward +X in the left-handed world.
  ExpectNear(engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPoseWhenReparented) {
  engine::World world;
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetEulerAngles({0, 90, 0});
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({0, 0, 1});
  // The parent's yaw of 90 turns the local (0, 0, 1) into (1, 0, 0); adding (1, 2, 3) gives (2, 2,
  // 3).
  ExpectNear(child.transform().position(), {2, 2, 3});

  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {2, 2, 3});
  EXPECT_EQ(parent.transform().childCount(), 0);
  EXPECT_THROW(parent.transform().GetChild(0), std::out_of_range);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
  engine::World world;
  auto& object = world.CreateObject("eye");
  object.transform().SetPosition({0, 0, 0});
  object.transform().LookAt({3, 0, 0});
  ExpectNear(object.transform().forward(), {1, 0, 0});
}

}  // namespace
