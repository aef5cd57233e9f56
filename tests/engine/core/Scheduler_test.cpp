/*
 * Checks when coroutines resume relative to component updates, and when they end. Routines note
 * their steps in the same journal as a probe's callbacks, so a frame's journal shows the order of
 * both. Those started with RunAsync and the waits used there resume before the updates, while
 * StartCoroutine with its engine waits resumes after them. A wait does not complete in the frame
 * where it began.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace {

using testing_core::kDt;
using testing_core::Probe;
using Journal = std::vector<std::string>;

/// A component whose routines write into the same journal as its callbacks.
struct Fixture {
  Journal journal;  // outlives the world, whose teardown still writes to it
  engine::World world;
  Probe* probe = nullptr;
  engine::SceneObject* object = nullptr;

  // Awake and OnEnable have run by now; clearing them leaves tests with only what follows.
  Fixture() {
    object = &world.CreateObject("owner");
    probe = &object->AddComponent<Probe>(&journal, "p");
    journal.clear();
  }
  void Note(std::string what) { journal.push_back(std::move(what)); }
  // Returns the entries of this one frame; anything noted earlier is dropped.
  Journal Frame() {
    journal.clear();
    world.RunFrame(kDt);
    return testing_core::Without(journal, "LateUpdate");
  }
};

engine::Task<> YieldTwice(Fixture& f) {
  f.Note("begin");
  co_await engine::YieldFrame();
  f.Note("after 1");
  co_await engine::YieldFrame();
  f.Note("after 2");
}

TEST(Scheduler, AFrameYieldResumesInTheNextUpdatePassBeforeTheUpdates) {
  Fixture f;
  // The routine runs up to its first wait inside this call, so "begin" is there before any frame.
  f.probe->RunAsync(YieldTwice(f));
  EXPECT_EQ(f.journal, (Journal{"begin"}));
  EXPECT_EQ(f.Frame(), (Journal{"p:Start", "p:Update"}));  // frame of the start: no resume
  EXPECT_EQ(f.Frame(), (Journal{"after 1", "p:Update"}));
  EXPECT_EQ(f.Frame(), (Journal{"after 2", "p:Update"}));
}

engine::Task<> Flagger(bool& flag) {
  co_await engine::YieldFrame();
  co_await engine::YieldFrame();
  flag = true;
}

engine::Task<> Waiter(Fixture& f, const bool& flag, int& tests) {
  // The lambda refers to the caller's flag and counter, which must outlive the wait.
  co_await engine::WaitUntil([&] {
    ++tests;
    return flag;
  });
  f.Note("ready at frame " + std::to_string(f.world.time().frameCount));
}

TEST(Scheduler, WaitUntilIsFirstTestedNextPassAndSeesAFlagSetByAYieldOfThatPass) {
  Fixture f;
  bool flag = false;
  int tests = 0;
  // Started before the first frame, like a facade's start-up and a hub's wait.
  f.probe->RunAsync(Flagger(flag));
  f.probe->RunAsync(Waiter(f, flag, tests));
  EXPECT_EQ(tests, 0);
  f.Frame();  // frame 0
  EXPECT_EQ(tests, 0);
  f.Frame();  // frame 1: tested, false
  EXPECT_EQ(tests, 1);
  // In frame 2 the second yield sets the flag, and the test made in that same pass already sees
  // it.
  EXPECT_EQ(f.Frame(), (Journal{"ready at frame 2", "p:Update"}));
  EXPECT_EQ(tests, 2);
}

TEST(Scheduler, WaitUntilWithATrueConditionStillWaitsForTheNextPass) {
  Fixture f;
  bool flag = true;
  int tests = 0;
  f.probe->onUpdate = [&] {
    // Clearing the hook makes it fire once; Probe calls a copy, so the running lambda survives
    // this.
    f.probe->onUpdate = nullptr;
    f.probe->RunAsync(Waiter(f, flag, tests));
    EXPECT_EQ(tests, 0);
  };
  f.Frame();  // frame 0 begins the wait from an Update
  EXPECT_EQ(f.Frame(), (Journal{"ready at frame 1", "p:Update"}));
}

engine::Task<> DelayThenNote(Fixture& f, float seconds, engine::TimeKind clock) {
  co_await engine::Delay(seconds, clock);
  f.Note("delay done at frame " + std::to_string(f.world.time().frameCount));
}

TEST(Scheduler, DelaysSkipTheirFirstFrameAndScaledOnesStopWithTime) {
  Fixture f;
  f.world.RunFrame(kDt);
  // The unscaled delay skips frame 1, then counts frames 2 and 3. The scaled one gains nothing
  // while the scale is 0 in frames 1 to 4, then counts frames 5 and 6.
  f.probe->RunAsync(DelayThenNote(f, 2 * kDt, engine::TimeKind::Scaled));
  f.probe->RunAsync(DelayThenNote(f, 2 * kDt, engine::TimeKind::Unscaled));
  f.world.SetTimeScale(0.0f);
  Journal seen;
  for (int i = 0; i < 4; ++i) {
    for (auto& e : f.Frame()) seen.push_back(e);
  }
  f.world.SetTimeScale(1.0f);
  for (int i = 0; i < 3; ++i) {
    for (auto& e : f.Frame()) seen.push_back(e);
  }
  seen = testing_core::Without(seen, "Update");
  EXPECT_EQ(seen, (Journal{"delay done at frame 3", "delay done at frame 6"}));
}

// Takes one kind of engine wait after another, so each starts at the moment the one before it
// ends.
engine::Task<> EngineSteps(Fixture& f) {
  f.Note("go");
  co_await engine::NextFrame();
  f.Note("next frame");
  co_await engine::WaitForSecondsRealtime(3 * kDt);
  f.Note("real time");
  co_await engine::WaitForSeconds(kDt);
  f.Note("scaled time");
}

TEST(Scheduler, EngineWaitsResumeAfterTheUpdatesAndRealTimeRunsWhileTimeIsStopped) {
  Fixture f;
  f.probe->onUpdate = [&] {
    f.probe->onUpdate = nullptr;
    f.probe->StartCoroutine(EngineSteps(f));
  };
  f.Frame();  // frame 0 starts the step from an Update
  EXPECT_EQ(f.Frame(), (Journal{"p:Update", "next frame"}));
  f.world.SetTimeScale(0.0f);
  Journal seen;
  for (int i = 0; i < 6; ++i) {
    for (auto& e : f.Frame()) seen.push_back(e);
  }
  // Real time passes three frames' worth while the scale is 0, but the scaled wait that follows
  // can't finish until time runs again.
  EXPECT_EQ(testing_core::Without(seen, "Update"), (Journal{"real time"}));
  f.world.SetTimeScale(1.0f);
  EXPECT_EQ(testing_core::Without(f.Frame(), "Update"), (Journal{"scaled time"}));
}

// The name is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
engine::Task<> Forever(Fixture& f, std::string name) {
  for (;;) {
    co_await engine::YieldFrame();
    f.Note(name);
  }
}

engine::Task<> ForeverEngine(Fixture& f, std::string name) {
  for (;;) {
    co_await engine::NextFrame();
    f.Note(name);
  }
}

TEST(Scheduler, RoutinesEndSilentlyWithTheirOwnerAndEngineStepsWithDeactivation) {
  Fixture f;
  f.probe->RunAsync(Forever(f, "async"));
  f.probe->StartCoroutine(ForeverEngine(f, "engine"));
  f.Frame();
  EXPECT_EQ(testing_core::Without(f.Frame(), "Update"), (Journal{"async", "engine"}));

  f.object->SetActive(false);
  // Deactivation ends the StartCoroutine routine but not the RunAsync one. The probe's own Update
  // is absent as well.
  EXPECT_EQ(f.Frame(), (Journal{"async"}));
  f.object->SetActive(true);
  f.world.Destroy(*f.object);
  // The object is destroyed at the end of this frame, so its journal isn't checked; the next one
  // must be empty.
  f.Frame();
  EXPECT_EQ(f.Frame(), Journal{});
  EXPECT_EQ(f.world.scheduler().liveRoutines(), 0u);
}

TEST(Scheduler, StartingAnEngineStepOnAnInactiveObjectIsAnError) {
  Fixture f;
  engine::LogCapture log(f.world.log());
  f.object->SetActive(false);
  // The returned handle is false and a single error is logged.
  EXPECT_FALSE(f.probe->StartCoroutine(ForeverEngine(f, "never")));
  EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
}

engine::Task<int> Child(Fixture& f, bool fail) {
  co_await engine::YieldFrame();
  if (fail) throw std::runtime_error("child failed");
  f.Note("child done");
  co_return 7;
}

engine::Task<> Parent(Fixture& f, bool fail) {
  // A failure in the child is thrown again at this co_await, so the note below is skipped.
  int value = co_await Child(f, fail);
  f.Note("parent got " + std::to_string(value));
}

TEST(Scheduler, AnAwaitedTaskHandsBackItsValueOrItsFailureWhichIsLoggedOnce) {
  Fixture f;
  engine::LogCapture log(f.world.log());
  f.probe->RunAsync(Parent(f, false));
  f.probe->RunAsync(Parent(f, true));
  f.Frame();
  // Both children resume in this frame, and the successful parent carries on in the same pass with
  // the value 7.
  EXPECT_EQ(testing_core::Without(f.Frame(), "Update"), (Journal{"child done", "parent got 7"}));
  auto errors = log.Texts(engine::LogLevel::Error);
  // The exception passes through child and parent but is logged once, where the outer routine
  // ends.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("child failed"), std::string::npos);
  EXPECT_EQ(f.world.scheduler().liveRoutines(), 0u);
}

}  // namespace
