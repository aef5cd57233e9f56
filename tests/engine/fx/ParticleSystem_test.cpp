/*
 * Drives particle systems frame by frame through a World and checks how many particles live, where
 * they start and when a system counts as playing. The fixture prepares an inactive emitter; a test
 * adjusts its fields, activates it and steps the world with Frames, so counts can be worked out
 * from the fixed step of 1/60 s. Totals are read both from the single system and from the
 * EffectsSystem where its systems are registered. The last two tests build their systems from JSON
 * and from a prefab asset instead, and watch the captured log for load errors.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// A world with effects installed and one emitter that bursts `count` particles at
/// the start of a one-second, non-looping cycle and emits nothing else.
class Effects : public ::testing::Test {
 protected:
  Effects() : capture(world.log()), effects(InstallEffects(world)) {
    // The object is inactive before the component is added, so the fields below, and those a test
    // changes later, are in place before activation triggers playOnAwake.
    object.SetActive(false);
    system = &object.AddComponent<ParticleSystem>();
    system->duration = 1.0f;
    system->looping = false;
    system->emissionRate = 0.0f;
    system->bursts = {{0.0f, 12}};
    system->startLifetime = 0.5f;
    system->startSpeed = 2.0f;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }

  // Declaration order matters: the log capture, the effects and the emitter are all built from
  // world, so it must be constructed first and destroyed last.
  World world;
  LogCapture capture;
  EffectsSystem& effects;
  SceneObject& object = world.CreateObject("Emitter");
  ParticleSystem* system = nullptr;
};

TEST_F(Effects, ABurstEmitsItsCountOnTheFirstStepAndParticlesExpireAtTheirLifetime) {
  object.SetActive(true);
  EXPECT_TRUE(system->isPlaying()) << "playOnAwake";
  EXPECT_EQ(system->particleCount(), 0u) << "nothing is emitted before the first step";
  Frames(1);
  EXPECT_EQ(system->particleCount(), 12u);
  EXPECT_EQ(effects.particleCount(), 12u);
  // Born at age 0 in frame 1, they have lived 0.5 s at the end of frame 31.
  Frames(29);
  // After 30 frames the age is 29/60 = 0.483 s, still below the lifetime of 0.5 s; the next frame
  // reaches 30/60 and removes them all.
  EXPECT_EQ(system->particleCount(), 12u);
  EXPECT_NEAR(system->particles()[0].age, 29.0f * kFrame, 1e-5f);
  Frames(1);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_TRUE(system->isPlaying()) << "the cycle of 1 s has not ended";
  EXPECT_TRUE(system->isEmitting());
  // This makes 61 frames in all, one more than the 60 that fill the one-second cycle, so the end
  // of the cycle has surely been passed.
  Frames(30);
  EXPECT_FALSE(system->isEmitting());
  EXPECT_FALSE(system->isPlaying()) << "a finished one-time cycle with no particles left has stopped";
  EXPECT_EQ(system->particleCount(), 0u) << "the burst fires once per cycle";
}

// A rate of 30 per second gives half a particle per frame, and the fraction must carry over: 15
// frames make 7.5, which shows as 7, and the 16th makes 8. That frame also passes 0.26 s (16/60 =
// 0.267) and fires the burst of 5. Over 60 frames the rate gives 30, and the bursts at 0.26 s and
// 0.76 s give 10.
TEST_F(Effects, RateEmissionAddsUpAcrossFramesAndLoopingRepeatsTheBursts) {
  system->emissionRate = 30.0f;
  system->bursts = {{0.26f, 5}};
  system->startLifetime = 10.0f;
  system->looping = true;
  system->duration = 0.5f;
  object.SetActive(true);
  Frames(15);  // 0.25 s: half a particle per frame, the burst still ahead
  EXPECT_EQ(system->particleCount(), 7u);
  Frames(1);
  EXPECT_EQ(system->particleCount(), 8u + 5u);
  Frames(44);  // 1 s in all: two cycles, two bursts
  EXPECT_EQ(system->particleCount(), 30u + 10u);
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(Effects, StopEndsEmissionAndLetsTheParticlesLiveOutUnlessCleared) {
  system->emissionRate = 60.0f;
  system->looping = true;
  object.SetActive(true);
  Frames(3);
  const std::size_t alive = system->particleCount();
  // One particle per frame from the rate comes on top of the burst of 12.
  ASSERT_EQ(alive, 12u + 3u);
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  Frames(3);
  EXPECT_EQ(system->particleCount(), alive) << "no new particles, the old ones still fly";
  // With the 3 frames before, 43 frames have passed since Stop, more than the 30 that a lifetime
  // of 0.5 s lasts.
  Frames(40);
  EXPECT_EQ(system->particleCount(), 0u);

  system->Play();
  Frames(2);
  EXPECT_EQ(system->particleCount(), 12u + 2u) << "playing again starts a new cycle with its burst";
  system->Stop(true, true);
  // The count is read without running a frame, so clearing has to take effect inside the call.
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(Effects, TimeScaleZeroFreezesEmissionMotionAndAge) {
  system->emissionRate = 60.0f;
  system->gravityModifier = 1.0f;
  object.SetActive(true);
  Frames(2);
  // A copy is taken because the system goes on changing its own particles while the frames run.
  const std::vector<Particle> before = system->particles();
  world.SetTimeScale(0.0f);
  Frames(60);
  ASSERT_EQ(system->particleCount(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Exact equality is meant here: a scaled step of zero must leave position and age untouched,
    // not merely close.
    EXPECT_EQ(system->particles()[i].position, before[i].position);
    EXPECT_EQ(system->particles()[i].age, before[i].age);
  }
  world.SetTimeScale(1.0f);
  Frames(1);
  EXPECT_GT(system->particleCount(), before.size());
  EXPECT_NE(system->particles()[0].position, before[0].position);
}

TEST_F(Effects, ParticlesStartFromTheirShapeWithTheStartValuesAndFallUnderGravity) {
  struct Case {
    ParticleShape shape;
    float angle;
    float radius;
  };
  for (const Case c : {Case{ParticleShape::Cone, 30.0f, 0.5f}, Case{ParticleShape::Cone, 0.0f, 0.0f},
                       Case{ParticleShape::Sphere, 0.0f, 0.75f}}) {
    SCOPED_TRACE("shape " + std::to_string(static_cast<int>(c.shape)) + " radius " + std::to_string(c.radius));
    SceneObject& emitter = world.CreateObject("Shaped");
    emitter.SetActive(false);
    emitter.transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto& shaped = emitter.AddComponent<ParticleSystem>();
    shaped.emissionRate = 0.0f;
    shaped.bursts = {{0.0f, 200}};
    shaped.shape = c.shape;
    shaped.shapeAngle = c.angle;
    shaped.shapeRadius = c.radius;
    shaped.startSpeed = 3.0f;
    shaped.startSize = 0.2f;
    shaped.startColor = {1.0f, 0.8f, 0.1f, 1.0f};
    // Activation comes after the fields are set, as in the fixture, so the burst at time 0 uses
    // these values.
    emitter.SetActive(true);
    Frames(1);
    ASSERT_EQ(shaped.particleCount(), 200u);
    for (const Particle& p : shaped.particles()) {
      // Particles are still at age 0 after their first frame, so the offset from the emitter is
      // the point on the shape where they were born.
      const glm::vec3 offset = p.position - glm::vec3(1.0f, 2.0f, 3.0f);
      EXPECT_LE(glm::length(offset), c.radius + 1e-4f);
      EXPECT_NEAR(glm::length(p.velocity), 3.0f, 1e-4f);
      EXPECT_EQ(p.size, 0.2f);
      EXPECT_EQ(p.color, glm::vec4(1.0f, 0.8f, 0.1f, 1.0f));
      if (c.shape == ParticleShape::Cone) {
        EXPECT_NEAR(offset.y, 0.0f, 1e-5f) << "a cone starts on its base disc";
        // The emitter is not rotated, so the cone opens along +Y and the tilt is the angle between
        // the velocity and that axis. The min keeps rounding from pushing the ratio above 1, where
        // acos returns NaN.
        const float tilt = glm::degrees(std::acos(std::min(1.0f, p.velocity.y / 3.0f)));
        EXPECT_LE(tilt, c.angle + 0.1f);
      }
    }
    if (c.shape == ParticleShape::Sphere) {
      int up = 0;
      for (const Particle& p : shaped.particles()) up += p.velocity.y > 0.0f ? 1 : 0;
      // Of 200 particles with evenly spread directions about 100 go up, with a standard deviation
      // near 7, so the limits of 60 and 140 leave ample room for chance.
      EXPECT_GT(up, 60) << "a sphere sends particles every way";
      EXPECT_LT(up, 140);
    }
    world.Destroy(emitter);
    Frames(1);
  }

  system->gravityModifier = 2.0f;
  object.SetActive(true);
  Frames(1);
  const float vy = system->particles()[0].velocity.y;
  Frames(1);
  // Comparing two successive frames cancels out the start velocity; what remains is the gravity of
  // one step, scaled by the modifier of 2.
  EXPECT_NEAR(system->particles()[0].velocity.y, vy - 2.0f * ParticleSystem::kGravity * kFrame, 1e-4f);
}

TEST_F(Effects, PlayReachesChildSystemsAndDisablingClearsAndUnregisters) {
  system->playOnAwake = false;
  SceneObject& child = world.CreateObject("Child", &object.transform());
  auto& inner = child.AddComponent<ParticleSystem>();
  inner.playOnAwake = false;
  inner.emissionRate = 0.0f;
  inner.bursts = {{0.0f, 4}};
  object.SetActive(true);
  Frames(1);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(effects.particleCount(), 0u);

  // Neither system plays on awake, so the child can be playing now because the call on the parent
  // reached it.
  system->Play();
  EXPECT_TRUE(inner.isPlaying());
  Frames(1);
  EXPECT_EQ(effects.particleCount(), 12u + 4u);
  EXPECT_EQ(effects.systems().size(), 2u);

  child.SetActive(false);
  // No frame runs between the deactivation and these checks, so clearing, stopping and
  // unregistering must happen at once.
  EXPECT_EQ(inner.particleCount(), 0u) << "an inactive system shows nothing";
  EXPECT_FALSE(inner.isPlaying());
  EXPECT_EQ(effects.systems().size(), 1u);
  world.Destroy(object);
  Frames(1);
  EXPECT_TRUE(effects.systems().empty());
}

TEST_F(Effects, MaxParticlesCapsEmission) {
  system->bursts = {{0.0f, 50}};
  system->maxParticles = 20;
  object.SetActive(true);
  Frames(1);
  // A burst that exceeds the cap is cut down to the room left, 20 of 50, and not dropped as a
  // whole.
  EXPECT_EQ(system->particleCount(), 20u);
}

TEST(ParticleSystemFields, SceneFilesSetTheEmitterAndBadValuesAreLoadErrors) {
  World world;
  LogCapture capture(world.log());
  InstallEffects(world);
  JsonParseResult parsed = ParseJson(R"({"name": "Fx", "components": [{"type": "ParticleSystem", "fields": {
      "duration": 0.5, "looping": false, "emissionRate": 0, "startLifetime": 0.3,
      "startColor": [1, 0.84, 0.2, 1], "bursts": [{"time": 0, "count": 9}], "shape": "sphere",
      "shapeRadius": 0.2}}]})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  SceneObject& fx = world.Instantiate(Prefab("Fx", *parsed.value), {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ParticleSystem& loaded = *fx.GetComponent<ParticleSystem>();
  EXPECT_EQ(loaded.shape, ParticleShape::Sphere);
  EXPECT_FALSE(loaded.looping);
  world.RunFrame(kFrame);
  EXPECT_EQ(loaded.particleCount(), 9u);
  EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());

  // Each fragment is put into the fields object in turn: a shape name that does not exist, a
  // negative count, and a burst with the key size where count belongs.
  for (const std::string& bad : {std::string(R"("shape": "cube")"), std::string(R"("bursts": [{"time": 0, "count": -1}])"),
                                 std::string(R"("bursts": [{"time": 0, "size": 3}])")}) {
    // Errors of the previous fragment must go first, or the count of exactly one below would fail.
    capture.Clear();
    JsonParseResult wrong =
        ParseJson(R"({"name": "Bad", "components": [{"type": "ParticleSystem", "fields": {)" + bad + "}}]}");
    // The text is well-formed JSON, so parsing succeeds; the bad value comes to light when the
    // prefab is instantiated, and is reported in the log.
    ASSERT_TRUE(wrong.ok()) << wrong.error;
    world.Instantiate(Prefab("Bad", *wrong.value), {0, 0, 0}, glm::quat(1, 0, 0, 0));
    const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << bad;
    EXPECT_NE(errors[0].find("ParticleSystem."), std::string::npos) << errors[0];
  }
}

TEST(ParticleSystemFields, TheTookEffectTemplateBurstsGoldenSparklesThatEndWithinASecond) {
  World world;
  LogCapture capture(world.log());
  InstallEffects(world);
  // The template is read from the assets directory, so an edit to that prefab can make this test
  // fail.
  PrefabLibrary library(LARNWICK_ASSETS_DIR "/prefabs", world.log());
  std::shared_ptr<const Prefab> took = library.Get("TookEffect");
  ASSERT_NE(took, nullptr);
  SceneObject& fx = world.Instantiate(*took, {0, 1, 0}, glm::quat(1, 0, 0, 0));
  ParticleSystem& sparkles = *fx.GetComponent<ParticleSystem>();
  world.RunFrame(kFrame);
  ASSERT_GT(sparkles.particleCount(), 10u);
  const glm::vec4 gold = sparkles.particles()[0].color;
  // The bounds describe gold loosely, with strong red, fairly strong green and little blue, which
  // leaves room for small changes to the template's colour.
  EXPECT_GT(gold.r, 0.9f);
  EXPECT_GT(gold.g, 0.6f);
  EXPECT_LT(gold.b, 0.5f);
  // With the frame above these make 60 frames, one second in all.
  for (int i = 0; i < 59; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(sparkles.isPlaying()) << "the sparkles are over before the copy's one-second life ends";
  EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace engine
