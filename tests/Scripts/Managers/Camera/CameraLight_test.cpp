/*
 * Checks that the light turns its object towards the target in each frame, and leaves the rotation
 * alone without one. Each test places its objects, runs frames and compares the rotation within a
 * tolerance.
 */
#include "Scripts/Managers/Camera/CameraLight.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "Harness.h"

namespace {

using larnwick::testing::Harness;

TEST(CameraLight, TurnsItsObjectToFaceTheTargetEveryFrameWithWorldUp) {
  Harness h;
  engine::SceneObject& target = h.world().CreateObject("Target");
  auto& light = h.Spawn<CameraLight>("Light");
  light.transform().SetPosition({0.0f, 2.0f, 0.0f});
  light.target = engine::RefTo(target.transform());
  for (glm::vec3 where : {glm::vec3(0, 0, 5), glm::vec3(-3, 0, 1), glm::vec3(4, 6, -2)}) {
    target.transform().SetPosition(where);
    h.Frames(1);
    // The light sits at height 2, so a target at (0, 0, 5) gives the direction (0, -2, 5) before
    // normalising.
    const glm::vec3 towards = glm::normalize(where - light.transform().position());
    EXPECT_NEAR(glm::distance(light.transform().forward(), towards), 0.0f, 1e-5f);
    EXPECT_NEAR(light.transform().right().y, 0.0f, 1e-5f) << "no roll";
  }
}

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product.
bool SameRotation(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f; }

TEST(CameraLight, WithoutATargetOrOnceItIsGoneNothingHappens) {
  Harness h;
  auto& light = h.Spawn<CameraLight>("Light");
  const glm::quat start = engine::EulerToQuat({10.0f, 20.0f, 0.0f});
  light.transform().SetRotation(start);
  h.Frames(2);
  EXPECT_TRUE(SameRotation(light.transform().rotation(), start));

  engine::SceneObject& target = h.world().CreateObject("Target");
  target.transform().SetPosition({5.0f, 0.0f, 0.0f});
  light.target = engine::RefTo(target.transform());
  // Destruction takes effect at the end of the frame, so the next frame still turns the light. The
  // start rotation is then set again to show that later frames leave it alone.
  h.world().Destroy(target);
  h.Frames(1);
  EXPECT_FALSE(SameRotation(light.transform().rotation(), start)) << "still there until the end of the frame";
  light.transform().SetRotation(start);
  h.Frames(2);
  EXPECT_TRUE(SameRotation(light.transform().rotation(), start));
  EXPECT_TRUE(h.Errors().empty()) << h.Errors()[0];
}

}  // namespace
