/*
 * Fixes the order of component callbacks across creation, activation, frames and destruction,
 * along with the clock rules that drive them. Probe components write their callbacks to a journal,
 * and the tests compare it after each step. Destruction and time scale changes are requested at
 * one point and take effect later, so the tests run frames between the request and the check.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using testing_core::kDt;
using testing_core::Probe;
using Journal = std::vector<std::string>;

TEST(Lifecycle, ActiveObjectAwakesAndEnablesAtOnceAndStartsBeforeItsFirstUpdate) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& object = world.CreateObject("a");
  object.AddComponent<Probe>(&journal, "a");
  // AddComponent on an active object runs Awake and OnEnable before it returns; Start waits for a
  // frame.
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  world.RunFrame(kDt);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectDefersAwakeUntilItIsFirstActivated) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& parent = world.CreateObject("parent");
  auto& child = world.CreateObject("child", &parent.transform());
  // The child's own flag is untouched; an inactive parent is enough to hold back its callbacks.
  parent.SetActive(false);
  child.AddComponent<Probe>(&journal, "c");
  world.RunFrame(kDt);
  EXPECT_TRUE(journal.empty());

  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable"}));
  parent.SetActive(false);
  parent.SetActive(true);
  // Awake appears once, while OnEnable and OnDisable follow every switch of the parent.
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& object = world.CreateObject("a");
  // Deactivating first leaves room to disable the probe before any callback runs; otherwise
  // AddComponent would enable it at once.
  object.SetActive(false);
  auto& probe = object.AddComponent<Probe>(&journal, "a");
  probe.SetEnabled(false);
  object.SetActive(true);
  world.RunFrame(kDt);
  EXPECT_EQ(journal, (Journal{"a:Awake"}));
  probe.SetEnabled(true);
  world.RunFrame(kDt);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST(Lifecycle, ComponentCreatedDuringUpdateStartsThatFrameAndUpdatesTheNext) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& spawner = world.CreateObject("spawner").AddComponent<Probe>(&journal, "s");
  bool spawned = false;
  // The flag keeps the hook from creating another object in the second frame.
  spawner.onUpdate = [&] {
    if (spawned) return;
    spawned = true;
    world.CreateObject("late").AddComponent<Probe>(&journal, "n");
  };
  world.RunFrame(kDt);
  EXPECT_EQ(testing_core::Without(journal, "LateUpdate"),
            (Journal{"s:Awake", "s:OnEnable", "s:Start", "s:Update", "n:Awake", "n:OnEnable", "n:Start"}));
  journal.clear();
  world.RunFrame(kDt);
  EXPECT_EQ(testing_core::Without(journal, "LateUpdate"), (Journal{"s:Update", "n:Update"}));
}

TEST(Lifecycle, UpdatesRunInCreationOrder) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& first = world.CreateObject("x");
  auto& second = world.CreateObject("y");
  second.AddComponent<Probe>(&journal, "y");
  // The components are added in the reverse order of their objects, which shows that component
  // creation, not object creation, sets the update order.
  first.AddComponent<Probe>(&journal, "x");
  world.RunFrame(kDt);
  journal.clear();
  world.RunFrame(kDt);
  EXPECT_EQ(testing_core::Without(journal, "LateUpdate"), (Journal{"y:Update", "x:Update"}));
}

TEST(Lifecycle, DestroyedObjectStaysInPlaceUntilTheEndOfTheFrame) {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  auto& parent = world.CreateObject("parent");
  auto& first = world.CreateObject("first", &parent.transform());
  world.CreateObject("second", &parent.transform());
  first.AddComponent<Probe>(&journal, "f");
  engine::Ref<engine::SceneObject> ref = engine::MakeRef(&first);
  world.RunFrame(kDt);
  journal.clear();

  // The object still counts as a child and its reference stays valid, so it gets one more full
  // round of updates before OnDisable and OnDestroy.
  world.Destroy(first);
  EXPECT_EQ(&parent.transform().GetChild(0), &first.transform());
  EXPECT_TRUE(ref);
  world.RunFrame(kDt);
  EXPECT_EQ(journal, (Journal{"f:Update", "f:LateUpdate", "f:OnDisable", "f:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(parent.transform().childCount(), 1);
  EXPECT_EQ(parent.transform().GetChild(0).gameObject().name(), "second");
  EXPECT_THROW(ref->name(), engine::NullReference);
}

TEST(Lifecycle, DelayedDestroyCountsScaledTimeAndWaitsWhileTimeIsStopped) {
  engine::World world;
  auto& object = world.CreateObject("fx");
  auto ref = engine::MakeRef(&object);
  world.RunFrame(0.1f);
  // The delay counts 0.1 in the next frame, nothing in the ten stopped ones, 0.2 in the first
  // frame after them and 0.3 in the second, which passes 0.25.
  world.Destroy(object, 0.25f);
  world.RunFrame(0.1f);
  world.SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) world.RunFrame(0.1f);
  EXPECT_TRUE(ref);
  world.SetTimeScale(1.0f);
  world.RunFrame(0.1f);
  EXPECT_TRUE(ref);
  world.RunFrame(0.1f);
  EXPECT_FALSE(ref);
}

TEST(Lifecycle, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
  Journal journal;
  engine::World world;
  engine::LogCapture log(world.log());
  auto& bad = world.CreateObject("bad").AddComponent<Probe>(&journal, "bad");
  world.CreateObject("good").AddComponent<Probe>(&journal, "good");
  // Using an empty reference throws NullReference inside Update. The error text must name both the
  // exception and the object, and the probe created later must still get its Update.
  bad.onUpdate = [] { engine::Ref<engine::SceneObject> none; (void)none->name(); };
  world.RunFrame(kDt);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good:Update"), journal.end());
  ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("NullReference"), std::string::npos);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("'bad'"), std::string::npos);
}

TEST(Lifecycle, ScaledTimeIsClampedAndATimeScaleChangeAppliesNextFrame) {
  engine::World world;
  float seen = -1.0f;
  // With a null journal the probe records nothing and serves only for its hook.
  auto& probe = world.CreateObject("t").AddComponent<Probe>(nullptr, "t");
  probe.onUpdate = [&] {
    seen = world.time().deltaTime;
    // Set during the first Update, the scale of 0 leaves that frame's time alone and shows up as a
    // delta of 0 in the second.
    world.SetTimeScale(0.0f);
  };
  world.RunFrame(1.0f);
  // A frame of 1 second is cut to a third of a second of scaled time, while the unscaled delta
  // keeps the full second.
  EXPECT_FLOAT_EQ(seen, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f);
  world.RunFrame(kDt);
  EXPECT_FLOAT_EQ(seen, 0.0f);
  EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, kDt);
}

}  // namespace
