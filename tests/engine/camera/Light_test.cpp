/*
 * Checks how enabled lights in a world are gathered into the lighting data for rendering, and that
 * a light's colour can be animated. Lights register with a per-world list, and Fill copies them
 * out: one directional light becomes the sun, the point lights become a list. Fill writes into a
 * structure the caller owns, so what it leaves untouched matters as well.
 */
#include "engine/camera/Light.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/camera/Lights.h"
#include "engine/render/RenderList.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using larnwick::testing::Harness;

Light& MakeLight(World& world, const char* name, LightType type, glm::vec3 position) {
  Light& light = world.CreateObject(name).AddComponent<Light>();
  // Set after the component was added, so Fill has to go by the light's current type, not the one
  // it had on joining the list.
  light.type = type;
  light.transform().SetPosition(position);
  return light;
}

TEST(Lights, FillGivesTheFirstDirectionalLightAsTheSunAndEveryPointLight) {
  World world;
  Light& sun = MakeLight(world, "Sun", LightType::Directional, {0, 10, 0});
  // Pitching by 90 degrees turns the forward axis from +Z to straight down.
  sun.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  sun.SetColour({1.0f, 0.5f, 0.25f, 1.0f});
  sun.intensity = 0.8f;
  Light& moon = MakeLight(world, "Moon", LightType::Directional, {0, 10, 0});
  moon.intensity = 0.1f;
  Light& lamp = MakeLight(world, "Lamp", LightType::Point, {1, 2, 3});
  lamp.range = 4.0f;
  lamp.SetColour({0.0f, 1.0f, 0.0f, 0.5f});
  MakeLight(world, "Off", LightType::Point, {9, 9, 9}).SetEnabled(false);

  // Sun, Moon and Lamp; the disabled light isn't counted.
  ASSERT_EQ(Lights::In(world).enabled().size(), 3u);
  Lighting lighting;
  Lights::In(world).Fill(lighting);
  EXPECT_NEAR(glm::distance(lighting.sun.direction, glm::vec3(0, -1, 0)), 0.0f, 1e-5f) << "tilted 90 down";
  EXPECT_EQ(lighting.sun.colour, glm::vec3(1.0f, 0.5f, 0.25f));
  EXPECT_FLOAT_EQ(lighting.sun.intensity, 0.8f);
  ASSERT_EQ(lighting.pointLights.size(), 1u);
  EXPECT_EQ(lighting.pointLights[0].position, glm::vec3(1, 2, 3));
  // The alpha of 0.5 is dropped, not multiplied into the colour.
  EXPECT_EQ(lighting.pointLights[0].colour, glm::vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(lighting.pointLights[0].range, 4.0f);

  // Deactivating the object must take its light out just as disabling the component does.
  sun.gameObject().SetActive(false);
  Lighting withoutSun;
  // A starting value that differs from the moon's 0.1, so the check shows that Fill wrote the sun.
  withoutSun.sun.intensity = 0.3f;
  Lights::In(world).Fill(withoutSun);
  EXPECT_FLOAT_EQ(withoutSun.sun.intensity, 0.1f) << "the next directional light takes over";
  moon.SetEnabled(false);
  Lighting none;
  none.sun.intensity = 0.3f;
  Lights::In(world).Fill(none);
  EXPECT_FLOAT_EQ(none.sun.intensity, 0.3f) << "no directional light leaves the sun alone";
}

TEST(Light, ItsColourCanBeTweenedThroughTheGetterAndSetter) {
  Harness h;
  Light& light = MakeLight(h.world(), "Lamp", LightType::Point, {0, 0, 0});
  // The lambdas copy this handle and reach the light through it on each call.
  Ref<Light> ref = RefTo(light);
  h.tweens()
      .To([ref] { return ref->colour(); }, [ref](glm::vec4 c) { ref->SetColour(c); }, glm::vec4(1, 0, 0, 1), 0.5f)
      .SetTarget(light.life());
  // The tween lasts 0.5 s, 30 frames at 60 per second. After 15 the green part must lie strictly
  // between its ends; after 31 the colour must equal the target exactly.
  h.Frames(15);
  const glm::vec4 halfway = light.colour();
  EXPECT_GT(halfway.g, 0.0f);
  EXPECT_LT(halfway.g, 1.0f);
  h.Frames(16);
  EXPECT_EQ(light.colour(), glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine
