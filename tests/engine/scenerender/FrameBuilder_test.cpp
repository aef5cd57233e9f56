/*
 * Fills a RenderList straight from small worlds built in code and checks its camera, lighting,
 * meshes and particles. Fill() reads the world as it is at the moment of the call, so most tests
 * need no frame to pass and simply call it again after a change. The same list is reused between
 * calls, which shows that old entries are replaced. Material objects are shared with the list,
 * while the other values are compared as they were at the last Fill().
 */
#include "engine/scenerender/FrameBuilder.h"

#include <gtest/gtest.h>

#include "SceneRenderTest.h"
#include "engine/camera/CameraComponent.h"
#include "engine/camera/Light.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/MeshRenderer.h"

namespace scenerender_test {
namespace {

using engine::CameraComponent;
using engine::MeshRenderer;
using engine::RenderList;

// Gives the object both halves that drawing needs: a filter with a shape and a renderer. The
// renderer is returned, and callers reach the object and its transform through it; a null parent
// puts the box at the top level.
MeshRenderer& MakeBox(engine::World& world, const std::string& name, engine::Transform* parent = nullptr) {
  engine::SceneObject& object = world.CreateObject(name, parent);
  auto& filter = object.AddComponent<engine::MeshFilter>();
  filter.shape = engine::MeshShape::Box;
  return object.AddComponent<MeshRenderer>();
}

// Goes through no camera, an enabled camera and a disabled one. The first and last both turn
// drawWorld off, so a disabled camera counts as none.
TEST(FrameBuilder, TheMainCameraGivesThePoseFieldOfViewAndClearColour) {
  TestWorld t;
  engine::FrameBuilder builder(t.world);
  RenderList list;
  builder.Fill(list, t.ScreenSize());
  EXPECT_FALSE(list.drawWorld);
  // Without a camera the frame is still cleared, to opaque black.
  EXPECT_EQ(list.clearColour, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));

  engine::SceneObject& rig = t.world.CreateObject("Rig");
  rig.transform().SetPosition({1.0f, 5.0f, -8.0f});
  rig.transform().SetEulerAngles({30.0f, 10.0f, 0.0f});
  auto& camera = rig.AddComponent<CameraComponent>();
  camera.fieldOfView = 45.0f;
  camera.clearColour = glm::vec4(0.1f, 0.2f, 0.3f, 1.0f);
  builder.Fill(list, t.ScreenSize());
  EXPECT_TRUE(list.drawWorld);
  EXPECT_EQ(list.camera.position, rig.transform().position());
  EXPECT_EQ(list.camera.rotation, rig.transform().rotation());
  EXPECT_EQ(list.camera.fieldOfView, 45.0f);
  EXPECT_EQ(list.clearColour, camera.clearColour);

  camera.SetEnabled(false);
  builder.Fill(list, t.ScreenSize());
  EXPECT_FALSE(list.drawWorld);
}

TEST(FrameBuilder, EnabledLightsLightTheFrame) {
  TestWorld t;
  t.world.CreateObject("Camera").AddComponent<CameraComponent>();
  engine::SceneObject& sunObject = t.world.CreateObject("Sun");
  // Turning the light 90 degrees about X points its forward axis straight down, hence a direction
  // of y = -1 below. The tolerance allows for rounding in the rotation.
  sunObject.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  auto& sun = sunObject.AddComponent<engine::Light>();
  sun.SetColour({1.0f, 0.5f, 0.25f, 1.0f});
  engine::SceneObject& bulbObject = t.world.CreateObject("Bulb");
  bulbObject.transform().SetPosition({2.0f, 1.0f, 0.0f});
  auto& bulb = bulbObject.AddComponent<engine::Light>();
  // The sun keeps the default type and fills the single sun entry; a point light goes into a list
  // with its position and range.
  bulb.type = engine::LightType::Point;
  bulb.range = 4.0f;

  engine::FrameBuilder builder(t.world);
  RenderList list;
  builder.Fill(list, t.ScreenSize());
  EXPECT_NEAR(list.lighting.sun.direction.y, -1.0f, 1e-5f);
  // Alpha is dropped: the light colour in the list has three channels.
  EXPECT_EQ(list.lighting.sun.colour, glm::vec3(1.0f, 0.5f, 0.25f));
  ASSERT_EQ(list.lighting.pointLights.size(), 1u);
  EXPECT_EQ(list.lighting.pointLights[0].position, glm::vec3(2.0f, 1.0f, 0.0f));
  EXPECT_EQ(list.lighting.pointLights[0].range, 4.0f);

  // The list is reused: a light switched off is gone the next frame, not kept.
  bulb.SetEnabled(false);
  builder.Fill(list, t.ScreenSize());
  EXPECT_TRUE(list.lighting.pointLights.empty());
}

// Six renderers are made and two are drawn. The others are left out for four different reasons: a
// disabled renderer, an inactive object, a scale of zero and no mesh filter.
TEST(FrameBuilder, OnlyEnabledRenderersOnActiveObjectsAreDrawnAtTheirWorldPose) {
  TestWorld t;
  t.world.CreateObject("Camera").AddComponent<CameraComponent>();
  auto& library = t.world.Add(std::make_unique<engine::MaterialLibrary>(t.world.log()));
  std::shared_ptr<engine::Material> stone = library.Set("stone", engine::Material{});

  engine::SceneObject& parent = t.world.CreateObject("Door");
  // The parent is moved and turned so that the panel's world matrix differs from its local one.
  // Using the local pose by mistake would then fail the transform check.
  parent.transform().SetPosition({0.0f, 0.0f, 5.0f});
  parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  MeshRenderer& panel = MakeBox(t.world, "Panel", &parent.transform());
  panel.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  panel.material = stone;
  panel.blobShadowRadius = 0.4f;
  MeshRenderer& plain = MakeBox(t.world, "Plain");
  MakeBox(t.world, "Off").SetEnabled(false);
  MakeBox(t.world, "Hidden").gameObject().SetActive(false);
  MakeBox(t.world, "Picked").transform().SetLocalScale(glm::vec3(0.0f));
  t.world.CreateObject("NoFilter").AddComponent<MeshRenderer>();

  engine::FrameBuilder builder(t.world);
  RenderList list;
  builder.Fill(list, t.ScreenSize());
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0].transform, panel.transform().localToWorldMatrix());
  EXPECT_EQ(list.meshes[0].material.get(), stone.get());
  EXPECT_EQ(list.meshes[0].blobShadowRadius, 0.4f);
  EXPECT_EQ(list.meshes[0].mesh, panel.filter()->mesh());
  // A renderer without a material draws the fallback grey.
  EXPECT_EQ(list.meshes[1].material->colour, engine::MaterialLibrary::Fallback().colour);
  EXPECT_EQ(list.meshes[1].transform, plain.transform().localToWorldMatrix());

  // The list holds the material itself, so a colour set by game code shows next frame.
  stone->colour = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
  // There is no Fill() between the change and this check, so a copied material would still show
  // the old colour.
  EXPECT_EQ(list.meshes[0].material->colour, stone->colour);
  // The panel's own object stays active; it disappears because its parent is inactive, which
  // leaves the plain box.
  parent.SetActive(false);
  builder.Fill(list, t.ScreenSize());
  EXPECT_EQ(list.meshes.size(), 1u);
}

TEST(FrameBuilder, LiveParticlesAreDrawnWhereTheyAre) {
  TestWorld t;
  engine::InstallEffects(t.world);
  t.world.CreateObject("Camera").AddComponent<CameraComponent>();
  engine::SceneObject& effect = t.world.CreateObject("Sparks");
  // The object is inactive while the particle system is added and set up, so the effect does not
  // start with default settings.
  effect.SetActive(false);
  auto& particles = effect.AddComponent<engine::ParticleSystem>();
  particles.emissionRate = 0.0f;
  // With an emission rate of zero the burst of 12 at time 0 is the sole source, which makes the
  // count below exact.
  particles.bursts = {{0.0f, 12}};
  particles.startColor = glm::vec4(1.0f, 0.8f, 0.2f, 1.0f);
  particles.startSize = 0.2f;
  effect.SetActive(true);
  // The burst is emitted and the particles move while the world runs; Fill() only reads them.
  t.Frames(2);

  engine::FrameBuilder builder(t.world);
  RenderList list;
  builder.Fill(list, t.ScreenSize());
  ASSERT_EQ(list.particles.size(), particles.particleCount());
  ASSERT_EQ(list.particles.size(), 12u);
  for (std::size_t i = 0; i < list.particles.size(); ++i) {
    // List and system are compared index by index, so the particles must keep their order.
    EXPECT_EQ(list.particles[i].position, particles.particles()[i].position);
    EXPECT_EQ(list.particles[i].size, 0.2f);
    EXPECT_EQ(list.particles[i].colour, particles.startColor);
  }
}

}  // namespace
}  // namespace scenerender_test
