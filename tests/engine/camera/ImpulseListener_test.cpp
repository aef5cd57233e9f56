/*
 * Runs the whole path of a shake in a live world: a source generates an impulse into the channel
 * of the camera rigs, and as frames run the listener moves its object by the channel's offset. The
 * central rule is that the offset lies on top of a base position and never becomes part of it,
 * whether the base was set by hand or by an orbit rig. Disabling, pausing and distance are checked
 * against the same rule.
 */
#include "engine/camera/ImpulseListener.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/camera/CameraRigs.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/OrbitRig.h"

namespace engine {
namespace {

using larnwick::testing::Harness;

struct ShakeFixture {
  Harness h;
  CameraRigs* rigs = nullptr;
  ImpulseSource* source = nullptr;
  ImpulseListener* listener = nullptr;
  const glm::vec3 home{0.0f, 3.0f, -5.0f};
  ShakeFixture() {
    rigs = &InstallCameraRig(h.world());
    source = &h.world().CreateObject("Rat").AddComponent<ImpulseSource>();
    listener = &h.world().CreateObject("Camera").AddComponent<ImpulseListener>();
    listener->transform().SetPosition(home);
    // One frame passes before any test acts, so the listener has already run once at home without
    // a shake.
    h.Frames(1);
  }
  glm::vec3 camera() const { return listener->transform().position(); }
};

TEST(ImpulseListener, TheShakeMovesTheCameraThenDiesAwayAndPutsItBack) {
  ShakeFixture f;
  f.source->GenerateImpulse(1.0f);
  // The impulse is in the channel at once, before another frame runs.
  EXPECT_EQ(f.rigs->channel().size(), 1u);
  float largest = 0.0f;
  for (int frame = 0; frame < 30; ++frame) {
    f.h.Frames(1);
    // Holds on each frame only if the previous offset is taken off before the new one goes on;
    // otherwise the camera would drift away from home.
    EXPECT_NEAR(glm::distance(f.camera(), f.home + f.listener->offset()), 0.0f, 1e-5f);
    largest = std::max(largest, glm::length(f.listener->offset()));
  }
  EXPECT_GT(largest, 0.05f) << "force 1 shakes by up to a unit";
  // Sustain 0.2 s and decay 0.7 s: after a second the shake is over and dropped.
  f.h.Frames(35);
  EXPECT_EQ(f.listener->offset(), glm::vec3(0.0f));
  // An exact comparison: adding and removing offsets must leave no rounding residue behind.
  EXPECT_EQ(f.camera(), f.home);
  EXPECT_EQ(f.rigs->channel().size(), 0u);
}

TEST(ImpulseListener, AForceOfZeroShowsNothing) {
  ShakeFixture f;
  f.source->GenerateImpulse(0.0f);
  f.h.Frames(5);
  EXPECT_EQ(f.camera(), f.home);
  EXPECT_EQ(f.rigs->channel().size(), 0u);
}

TEST(ImpulseListener, TheShakeHoldsStillWhileTheTimeScaleIsZero) {
  ShakeFixture f;
  f.source->GenerateImpulse(1.0f);
  f.h.Frames(6);
  f.h.world().SetTimeScale(0.0f);
  f.h.Frames(1);
  // Taken one frame after the time scale drops to 0, then compared after 120 more frames, which
  // would outlast the shake if its clock still ran.
  const glm::vec3 frozen = f.camera();
  f.h.Frames(120);
  EXPECT_EQ(f.camera(), frozen);
  EXPECT_NE(frozen, f.home);
  f.h.world().SetTimeScale(1.0f);
  f.h.Frames(60);
  EXPECT_EQ(f.camera(), f.home);
}

TEST(ImpulseListener, TheShakeIsLaidOnTopOfTheRigsPlacement) {
  ShakeFixture f;
  SceneObject& player = f.h.world().CreateObject("Player");
  auto& rig = f.listener->gameObject().AddComponent<OrbitRig>();
  rig.follow = RefTo(player.transform());
  f.h.Frames(1);
  // The rig's middle orbit, 2.5 up and 3 back from a player at the origin, replaces the home
  // position as the base.
  const glm::vec3 placed(0.0f, 2.5f, -3.0f);
  EXPECT_NEAR(glm::distance(f.camera(), placed), 0.0f, 1e-4f);
  f.source->GenerateImpulse(2.0f);
  for (int frame = 0; frame < 20; ++frame) {
    f.h.Frames(1);
    EXPECT_NEAR(glm::distance(f.camera(), placed + f.listener->offset()), 0.0f, 1e-4f) << frame;
  }
  EXPECT_GT(glm::length(f.listener->offset()), 0.0f);
}

TEST(ImpulseListener, DisablingItTakesTheShakeOff) {
  ShakeFixture f;
  f.source->GenerateImpulse(1.0f);
  f.h.Frames(5);
  ASSERT_NE(f.camera(), f.home);
  f.listener->SetEnabled(false);
  // Checked with no frame in between: disabling itself has to remove the offset.
  EXPECT_EQ(f.camera(), f.home);
  f.h.Frames(5);
  EXPECT_EQ(f.camera(), f.home);
}

TEST(ImpulseListener, ShakesFadeWithDistanceBeyondTheImpactRadius) {
  ShakeFixture f;
  f.source->definition.impactRadius = 1.0f;
  f.source->definition.dissipationDistance = 2.0f;
  // Moved before the impulse is generated, 10 units from the camera. With radius 1 and dissipation
  // 2 the shake is already zero from 3 units on.
  f.source->transform().SetPosition(f.home + glm::vec3(10.0f, 0.0f, 0.0f));
  f.source->GenerateImpulse(5.0f);
  f.h.Frames(10);
  EXPECT_EQ(f.camera(), f.home) << "9 units past the radius";
}

}  // namespace
}  // namespace engine
