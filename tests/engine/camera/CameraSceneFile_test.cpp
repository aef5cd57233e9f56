/*
 * Loads camera, light and impulse components from scene files and checks both the values that
 * arrive and the errors that bad values produce. Each test writes JSON to the output directory,
 * boots a harness on it, then inspects the world or the logged errors. The good scene names only
 * some settings, so the checks also cover defaults that must survive a partial description.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/camera/CameraComponent.h"
#include "engine/camera/ImpulseListener.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/Light.h"
#include "engine/camera/OrbitRig.h"

namespace engine {
namespace {

using larnwick::testing::Harness;

// Wraps a JSON array of objects into a scene file named after the running test. Tests therefore
// don't overwrite each other's files, while repeated calls within one test replace the same file.
// The temporary stream closes at the end of its statement, so the content is on disk before the
// path is returned.
std::filesystem::path WriteScene(const std::string& objects) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir = std::filesystem::path(LARNWICK_TEST_OUTPUT_DIR) / "camera-scenes";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / (std::string(test->name()) + ".json");
  std::ofstream(file) << R"({"objects": )" << objects << "}";
  return file;
}

TEST(CameraSceneFile, ReadsTheCameraKindsOverTheirPresets) {
  Harness h;
  // The three orbits use the accepted notations: a [height, radius] pair, an object with both
  // settings, and an object with one. The lights likewise give their type once by name and once by
  // number.
  const auto scene = WriteScene(R"([
    {"name": "Player"},
    {"name": "Rig", "components": [
      {"type": "OrbitRig", "fields": {
        "orbits": [[5, 2], {"height": 3, "radius": 4}, {"radius": 1}],
        "splineCurvature": 0.3, "follow": "Player", "lookAt": "Player",
        "xAxis": {"value": 45, "invertInput": false}, "yAxis": {"maxSpeed": 4, "inputAxisName": ""}}},
      {"type": "Camera", "fields": {"fieldOfView": 50, "taggedMain": true, "clearColour": [0, 0, 0, 1]}},
      {"type": "ImpulseListener", "fields": {"gain": 0.5}}]},
    {"name": "Lamp", "components": [{"type": "Light", "fields": {"type": "Point", "colour": [1, 0, 0, 1], "range": 3}}]},
    {"name": "Sun", "components": [{"type": "Light", "fields": {"type": 0}}]},
    {"name": "Rat", "components": [{"type": "ImpulseSource", "fields": {
        "definition": {"impactRadius": 5, "sustainTime": 0.1, "seed": 3, "defaultVelocity": [0, -2, 0]}}}]}
  ])");
  ASSERT_TRUE(h.Boot({}, {scene}));
  // Stops here on a load error, because the lines below dereference the objects and components
  // they look up. The message is evaluated only on failure, so an empty error list is never
  // indexed.
  ASSERT_TRUE(h.Errors().empty()) << h.Errors()[0];

  const OrbitRig& rig = *h.world().FindObject("Rig")->GetComponent<OrbitRig>();
  EXPECT_EQ(rig.orbits[0].height, 5.0f);
  EXPECT_EQ(rig.orbits[0].radius, 2.0f);
  EXPECT_EQ(rig.orbits[1].radius, 4.0f);
  // The third orbit gives only a radius; 0.4 is the preset height of the bottom orbit.
  EXPECT_EQ(rig.orbits[2].height, 0.4f) << "an orbit names only what it changes";
  EXPECT_EQ(rig.orbits[2].radius, 1.0f);
  EXPECT_EQ(rig.splineCurvature, 0.3f);
  EXPECT_EQ(rig.follow.Get(), &h.world().FindObject("Player")->transform());
  EXPECT_EQ(rig.xAxis.value, 45.0f);
  EXPECT_FALSE(rig.xAxis.invertInput);
  EXPECT_EQ(rig.xAxis.inputAxisName(), "Mouse X") << "the preset stays where the file is silent";
  EXPECT_EQ(rig.xAxis.maxSpeed, 300.0f);
  EXPECT_TRUE(rig.xAxis.wrap);
  EXPECT_EQ(rig.yAxis.maxSpeed, 4.0f);
  EXPECT_EQ(rig.yAxis.inputAxisName(), "");

  const CameraComponent& camera = *h.world().FindObject("Rig")->GetComponent<CameraComponent>();
  // Scene files use this registered name, which differs from the class name.
  EXPECT_EQ(camera.TypeName(), "Camera");
  EXPECT_EQ(camera.fieldOfView, 50.0f);
  EXPECT_TRUE(camera.taggedMain);
  EXPECT_EQ(CameraComponent::Main(h.world()).Get(), &camera);
  EXPECT_EQ(h.world().FindObject("Rig")->GetComponent<ImpulseListener>()->gain, 0.5f);

  const Light& lamp = *h.world().FindObject("Lamp")->GetComponent<Light>();
  EXPECT_EQ(lamp.type, LightType::Point);
  EXPECT_EQ(lamp.colour(), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(lamp.range, 3.0f);
  EXPECT_EQ(h.world().FindObject("Sun")->GetComponent<Light>()->type, LightType::Directional);

  const ImpulseDefinition& shake = h.world().FindObject("Rat")->GetComponent<ImpulseSource>()->definition;
  EXPECT_EQ(shake.impactRadius, 5.0f);
  // The definition is flat in the file, but its settings land in nested parts: sustainTime in the
  // envelope, seed in the signal. The decay of 0.7 was not given and stays at its default.
  EXPECT_EQ(shake.envelope.sustainTime, 0.1f);
  EXPECT_EQ(shake.envelope.decayTime, 0.7f);
  EXPECT_EQ(shake.defaultVelocity, glm::vec3(0, -2, 0));
  // The seed is checked through its effect: a signal built directly from seed 3 must give the same
  // value at the same time.
  const ImpulseSignal seeded(3);
  EXPECT_EQ(shake.signal.Value(0.4f), seeded.Value(0.4f));
}

TEST(CameraSceneFile, BadSettingsAreLoadErrorsNamingTheFieldAndTheSetting) {
  struct Case {
    const char* component;
    // A fragment the error must contain: the offending key or name where that is unknown, or
    // Component.field where the value has the wrong form, count or range. Two orbits instead of
    // three, for example, are reported as OrbitRig.orbits.
    const char* expected;
  } cases[] = {
      {R"({"type": "OrbitRig", "fields": {"xAxis": {"speed": 3}}})", "unknown axis setting 'speed'"},
      {R"({"type": "OrbitRig", "fields": {"xAxis": 3}})", "OrbitRig.xAxis"},
      {R"({"type": "OrbitRig", "fields": {"orbits": [[1, 2], [3, 4]]}})", "OrbitRig.orbits"},
      {R"({"type": "OrbitRig", "fields": {"orbits": [[1, 2], [3, 4], {"width": 1}]}})", "unknown orbit setting 'width'"},
      {R"({"type": "Light", "fields": {"type": "Spot"}})", "unknown light type 'Spot'"},
      {R"({"type": "Light", "fields": {"type": 2}})", "Light.type"},
      {R"({"type": "ImpulseSource", "fields": {"definition": {"radius": 1}}})", "unknown impulse setting 'radius'"},
      {R"({"type": "ImpulseSource", "fields": {"definition": {"seed": -1}}})", "ImpulseSource.definition"},
  };
  for (const Case& c : cases) {
    Harness h;
    const auto scene = WriteScene(std::string(R"([{"name": "X", "components": [)") + c.component + "]}]");
    // A bad field doesn't make booting fail; it is only logged. The harness is new for each case,
    // so the count of one error below belongs to this case alone.
    EXPECT_TRUE(h.Boot({}, {scene})) << c.expected;
    const auto errors = h.Errors();
    // Must hold before errors[0] is read; a failure ends the whole test, including the cases still
    // to come.
    ASSERT_EQ(errors.size(), 1u) << c.expected;
    EXPECT_NE(errors[0].find(scene.filename().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace engine
