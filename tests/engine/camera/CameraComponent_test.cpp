/*
 * Checks how a world picks its main camera and how a camera turns its pose and lens into rays,
 * screen points and a render view. The selection tests build worlds by hand and ask both the
 * per-world list and the static lookup, which have to agree. The projection tests share a fixture
 * with an 800 by 600 screen and a camera ten units back on Z, looking along +Z, so expected values
 * can be worked out by hand.
 */
#include "engine/camera/CameraComponent.h"

#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/camera/Cameras.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(Cameras, TheMainCameraIsTheEnabledOneWithTheLowestDepthWithTaggedOnesFirst) {
  struct Setup {
    float depth;
    bool tagged;
    bool enabled;
  };
  struct Case {
    const char* what;
    std::vector<Setup> cameras;
    // Indexes the cameras in creation order; the disabled ones keep their index.
    int main;  // index, -1 for none
  } cases[] = {
      {"no camera enabled", {{0, false, false}}, -1},
      {"lowest depth", {{1, false, true}, {-1, false, true}, {0, false, true}}, 1},
      {"a disabled camera does not count", {{1, false, true}, {-1, false, false}}, 0},
      {"the earlier enabled on a tie", {{0, false, true}, {0, false, true}}, 0},
      {"a tagged camera beats a lower untagged one", {{-5, false, true}, {3, true, true}}, 1},
      {"among tagged ones the lowest depth", {{2, true, true}, {-5, false, true}, {1, true, true}}, 2},
      {"a disabled tagged camera does not count", {{2, false, true}, {1, true, false}}, 0},
  };
  for (const Case& c : cases) {
    // A new world for each case, since a camera left from the case before would compete for main.
    World world;
    std::vector<CameraComponent*> made;
    for (const Setup& setup : c.cameras) {
      auto& camera = world.CreateObject("Camera").AddComponent<CameraComponent>();
      camera.depth = setup.depth;
      camera.taggedMain = setup.tagged;
      camera.SetEnabled(setup.enabled);
      made.push_back(&camera);
    }
    CameraComponent* expected = c.main < 0 ? nullptr : made[static_cast<std::size_t>(c.main)];
    EXPECT_EQ(Cameras::In(world).main(), expected) << c.what;
    EXPECT_EQ(CameraComponent::Main(world).Get(), expected) << c.what;
  }
}

TEST(Cameras, ADestroyedCameraLeavesTheList) {
  World world;
  auto& first = world.CreateObject("First").AddComponent<CameraComponent>();
  auto& second = world.CreateObject("Second").AddComponent<CameraComponent>();
  // Puts the second camera behind the first, so the handle taken next refers to the one about to
  // be destroyed.
  second.depth = 1.0f;
  Ref<CameraComponent> main = CameraComponent::Main(world);
  world.Destroy(first.gameObject());
  // The checks wait for a full frame after Destroy, so they don't require the camera to be gone at
  // once. Afterwards the old handle must test false and the list must fall back to the survivor.
  world.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(main);
  EXPECT_EQ(Cameras::In(world).main(), &second);
}

struct CameraFixture {
  World world;
  CameraComponent* camera = nullptr;
  CameraFixture() {
    // The pixel values below depend on this size: the screen centre is (400, 300).
    Cameras::In(world).SetScreenSize({800, 600});
    camera = &world.CreateObject("Camera").AddComponent<CameraComponent>();
    camera->transform().SetPosition({0.0f, 1.0f, -10.0f});
    camera->transform().LookAt({0.0f, 1.0f, 0.0f});
  }
};

TEST(CameraComponent, TheScreenCentreRayStartsOnTheNearPlaneAndRunsAlongForward) {
  CameraFixture f;
  EXPECT_EQ(f.camera->pixelSize(), glm::ivec2(800, 600));
  const Ray ray = f.camera->ScreenPointToRay({400.0f, 300.0f});
  EXPECT_NEAR(glm::distance(ray.direction, glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
  // The camera stands at z = -10 and the default near plane is 0.3 away, giving z = -9.7.
  EXPECT_NEAR(glm::distance(ray.origin, glm::vec3(0.0f, 1.0f, -9.7f)), 0.0f, 1e-5f);
}

TEST(CameraComponent, ScreenPointsAndWorldPointsRoundTrip) {
  CameraFixture f;
  f.camera->fieldOfView = 40.0f;
  for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(800, 600), glm::vec2(123, 456), glm::vec2(700, 20)}) {
    const Ray ray = f.camera->ScreenPointToRay(pixel);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const glm::vec3 screen = f.camera->WorldToScreenPoint(ray.GetPoint(7.0f));
    EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
    EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
    // z is depth in front of the camera, not distance along the ray. A corner ray slants, so 7
    // units along it give only about 6 of depth; half of 7 is a loose lower bound.
    EXPECT_GT(screen.z, 7.0f * 0.5f) << "in front";
  }
  // Bottom-left origin: a point above and right of the centre lands above and right.
  const glm::vec3 upRight = f.camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
  EXPECT_GT(upRight.x, 400.0f);
  EXPECT_GT(upRight.y, 300.0f);
  EXPECT_LT(f.camera->WorldToScreenPoint({0.0f, 1.0f, -20.0f}).z, 0.0f) << "behind";
}

TEST(CameraComponent, TheViewTakesTheObjectsWorldPoseAndTheLensSettings) {
  CameraFixture f;
  SceneObject& parent = f.world.CreateObject("Parent");
  parent.transform().SetPosition({5.0f, 0.0f, 0.0f});
  f.camera->transform().SetParent(&parent.transform(), false);
  f.camera->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  f.camera->nearClipPlane = 0.5f;
  f.camera->farClipPlane = 50.0f;
  f.camera->fieldOfView = 30.0f;
  const Camera view = f.camera->View();
  // The parent's (5, 0, 0) plus the local (0, 1, 0): the view must use the world position, not the
  // local one.
  EXPECT_EQ(view.position, glm::vec3(5.0f, 1.0f, 0.0f));
  EXPECT_EQ(view.nearPlane, 0.5f);
  EXPECT_EQ(view.farPlane, 50.0f);
  EXPECT_EQ(view.fieldOfView, 30.0f);
  EXPECT_NEAR(glm::distance(view.Forward(), f.camera->transform().forward()), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
