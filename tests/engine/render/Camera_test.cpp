/*
 * Checks the projection from world to screen and its inverse, the ray through a screen point.
 * Pixels count from the bottom left, and the returned z is the depth along the view, negative
 * behind the camera. The last test feeds the result of one function into the other, so the two
 * must agree on field of view, aspect and handedness.
 */
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

const glm::ivec2 kScreen(1280, 720);

TEST(Camera, LooksAlongItsPlusZWithPlusXRightAndPlusYUp) {
  Camera camera;
  camera.position = {0.0f, 1.0f, -10.0f};
  glm::vec3 ahead = camera.WorldToScreenPoint({0.0f, 1.0f, 0.0f}, kScreen);
  // The point is straight ahead, so it lands on the centre of 1280 by 720: (640, 360).
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  EXPECT_NEAR(ahead.y, 360.0f, 1e-3f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f) << "depth in metres along the view";
  EXPECT_GT(camera.WorldToScreenPoint({1.0f, 1.0f, 0.0f}, kScreen).x, 640.0f);
  EXPECT_GT(camera.WorldToScreenPoint({0.0f, 2.0f, 0.0f}, kScreen).y, 360.0f) << "screen y grows upwards";
  EXPECT_LT(camera.WorldToScreenPoint({0.0f, 1.0f, -20.0f}, kScreen).z, 0.0f) << "behind the camera";

  // Half the vertical field of view reaches the top edge.
  camera.fieldOfView = 90.0f;
  // The point is 10 above the camera and 10 ahead, an angle of 45 degrees, which is half of 90.
  EXPECT_NEAR(camera.WorldToScreenPoint({0.0f, 11.0f, 0.0f}, kScreen).y, 720.0f, 1e-2f);
}

TEST(Camera, TurningRightAboutYLooksAlongPlusX) {
  Camera camera;
  // Positive turns about +Y go clockwise seen from above in a left-handed world: +Z to +X.
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_NEAR(glm::distance(camera.Forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-5f);
  glm::vec3 ahead = camera.WorldToScreenPoint({5.0f, 0.0f, 0.0f}, kScreen);
  EXPECT_NEAR(ahead.x, 640.0f, 1e-3f);
  EXPECT_GT(camera.WorldToScreenPoint({5.0f, 0.0f, -1.0f}, kScreen).x, 640.0f) << "−Z is now on the right";
}

TEST(Camera, RayThroughAScreenPointPassesThroughTheWorldPointSeenThere) {
  Camera camera;
  camera.position = {2.0f, 3.0f, -4.0f};
  // quatLookAtLH expects a unit direction, hence the normalize.
  camera.rotation = glm::quatLookAtLH(glm::normalize(glm::vec3(-0.3f, -0.5f, 1.0f)), glm::vec3(0.0f, 1.0f, 0.0f));
  EXPECT_NEAR(glm::distance(camera.ScreenPointToRayDirection({640.0f, 360.0f}, kScreen), camera.Forward()), 0.0f, 1e-5f);
  for (glm::vec3 world : {glm::vec3(0.0f, 0.0f, 3.0f), glm::vec3(1.5f, 2.0f, 1.0f), glm::vec3(-2.0f, -1.0f, 6.0f)}) {
    glm::vec3 screen = camera.WorldToScreenPoint(world, kScreen);
    // Depth is dropped here: a pixel fixes a direction, not a distance, so the result is compared
    // with a unit vector.
    glm::vec3 ray = camera.ScreenPointToRayDirection({screen.x, screen.y}, kScreen);
    glm::vec3 towards = glm::normalize(world - camera.position);
    EXPECT_NEAR(glm::distance(ray, towards), 0.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
