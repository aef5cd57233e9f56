/*
 * Steps a TweenManager by hand through passes of chosen length and checks what its tweens read,
 * write, log and call back. The fixture pairs the manager with a captured log and a property that
 * counts its calls, so a test can also show that nothing was touched. A tween is made with To,
 * shaped through the returned handle, and moves when Advance is given a scaled and an unscaled
 * time step. The getter is first called in a pass, not at creation, so tests may change the
 * property in between.
 */
#include "engine/tween/TweenManager.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A float property that counts its reads and writes.
struct Property {
  float value = 0.0f;
  int reads = 0;
  int writes = 0;

  // The returned function points at this Property, so the object must stay in place and outlive
  // any pass that may still call it; the same goes for Setter.
  std::function<float()> Getter() {
    return [this] {
      ++reads;
      return value;
    };
  }
  std::function<void(float)> Setter() {
    return [this](float v) {
      ++writes;
      value = v;
    };
  }
};

// Members are built in declaration order: log comes first because capture and tweens are
// constructed from it.
class Tweens : public ::testing::Test {
 protected:
  TweenHandle To(Property& p, float end, float duration) {
    return tweens.To(p.Getter(), p.Setter(), end, duration);
  }
  void Frame(float dt) { tweens.Advance(dt, dt); }

  Log log;
  LogCapture capture{log};
  TweenManager tweens{log};
  Property x;
};

// The property changes to 4 after creation, and that is the start to use. It is read once and
// kept, so half the time gives 4 + 6 * 0.75 = 8.5 without a second read.
TEST_F(Tweens, StartValueIsReadAtTheFirstPassEvenWhenTimeStandsStill) {
  To(x, 10.0f, 1.0f);
  x.value = 4.0f;
  tweens.Advance(0.0f, 0.0f);
  EXPECT_EQ(x.reads, 1);
  EXPECT_EQ(x.writes, 1);
  EXPECT_EQ(x.value, 4.0f);
  Frame(0.5f);
  // Default ease out-quad: f(0.5) = 0.75.
  EXPECT_FLOAT_EQ(x.value, 4.0f + 6.0f * 0.75f);
  EXPECT_EQ(x.reads, 1);
}

// Two steps of 0.3 s end 0.1 s past the delay. That remainder is spent in the same pass: from 2
// towards 10 it gives 2.8, while dropping it would leave 2.
TEST_F(Tweens, StartValueIsReadAfterTheDelayAndTheTimePastItCounts) {
  To(x, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frame(0.3f);
  EXPECT_EQ(x.reads, 0);
  EXPECT_EQ(x.writes, 0);
  x.value = 2.0f;
  Frame(0.3f);
  EXPECT_EQ(x.reads, 1);
  EXPECT_NEAR(x.value, 2.0f + 8.0f * 0.1f, 1e-5f);
}

// The value 100 survives the pass of zero length, yet the next real pass gives 0.5: the result
// comes from the stored start and the elapsed time, not from what the property holds now.
TEST_F(Tweens, PropertyIsWrittenOnlyOnPassesThatAdvance) {
  To(x, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frame(0.25f);
  int writes = x.writes;
  // Something else moves the property while the tween does not advance.
  x.value = 100.0f;
  tweens.Advance(0.0f, 0.0f);
  EXPECT_EQ(x.writes, writes);
  EXPECT_EQ(x.value, 100.0f);
  Frame(0.25f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
}

TEST_F(Tweens, LastLoopEndsOnTheExactEndValueBeforeItsCallback) {
  const Ease eases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                        Ease::OutCubic, Ease::InOutSine, Ease::InBack,  Ease::OutBack};
  for (Ease ease : eases) {
    SCOPED_TRACE(static_cast<int>(ease));
    Property p;
    p.value = 0.1f;
    std::vector<float> seenInCallback;
    // Declared before its assignment so the callback can capture it by reference; the callback
    // runs in a later pass, when the handle is set.
    TweenHandle handle;
    handle = tweens.To(p.Getter(), p.Setter(), 0.7f, 0.3f).SetEase(ease).OnComplete([&] {
      seenInCallback.push_back(p.value);
      EXPECT_FALSE(handle.IsActive());
    });
    // Three float frames of 0.1 s sum to a hair under 0.3 s: the tween still ends on
    // the third.
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_EQ(p.value, 0.7f);
    EXPECT_THAT(seenInCallback, ElementsAre(0.7f));
    EXPECT_FALSE(handle.IsActive());
    Frame(0.1f);
    EXPECT_EQ(seenInCallback.size(), 1u);
  }
}

// NaN is listed because comparisons with it are false: a check written as duration <= 0 would let
// it through.
TEST_F(Tweens, ZeroOrBadDurationEndsAtTheFirstPass) {
  const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()};
  for (float duration : durations) {
    Property p;
    int done = 0;
    To(p, 3.0f, duration).OnComplete([&] { ++done; });
    tweens.Advance(0.0f, 0.0f);
    EXPECT_EQ(p.value, 3.0f) << duration;
    EXPECT_EQ(done, 1) << duration;
  }
}

// The callback adds a tween while the manager is in the middle of its pass. The new one is active
// at once but neither read nor written until the next Advance, so it is not charged for time
// before it existed.
TEST_F(Tweens, TweenCreatedInsideAPassFirstAdvancesInTheNextPass) {
  Property y;
  TweenHandle second;
  To(x, 1.0f, 0.1f).OnComplete([&] { second = To(y, 5.0f, 1.0f); });
  Frame(0.1f);
  ASSERT_TRUE(second.IsActive());
  EXPECT_EQ(y.reads, 0);
  EXPECT_EQ(y.writes, 0);
  tweens.Advance(0.0f, 0.0f);
  EXPECT_EQ(y.reads, 1);
}

// The throwing tween was created before y, so y reaching 0.1 shows that the rest of the pass still
// runs. The end value of x is written before the callback throws.
TEST_F(Tweens, CallbackExceptionIsLoggedAsAWarningAndThePassGoesOn) {
  To(x, 1.0f, 0.1f).OnComplete([] { throw std::runtime_error("door jammed"); });
  Property y;
  To(y, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frame(0.1f);
  ASSERT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_THAT(capture.Texts(LogLevel::Warning)[0], HasSubstr("door jammed"));
  EXPECT_EQ(x.value, 1.0f);
  EXPECT_FLOAT_EQ(y.value, 0.1f);
}

// A throw while writing ends the tween without OnComplete. The second pass adds no log line, so a
// broken setter costs one warning and not one per frame.
TEST_F(Tweens, SetterExceptionIsLoggedAndEndsTheTween) {
  int done = 0;
  TweenHandle broken = tweens
                           .To([] { return 0.0f; },
                               [](float) { throw std::logic_error("light was destroyed"); },
                               1.0f, 1.0f)
                           .OnComplete([&] { ++done; });
  Frame(0.1f);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_THAT(capture.Texts(LogLevel::Warning), ElementsAre(HasSubstr("light was destroyed")));
  Frame(1.0f);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(Tweens, EmptyGetterOrSetterGivesAnEmptyHandleAndAWarning) {
  TweenHandle handle = tweens.To(std::function<float()>(), x.Setter(), 1.0f, 1.0f);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
}

TEST_F(Tweens, LaterCreatedTweenWritesLastOnASharedProperty) {
  To(x, 10.0f, 1.0f).SetEase(Ease::Linear);
  To(x, -10.0f, 1.0f).SetEase(Ease::Linear);
  Frame(0.5f);
  // The first writes 5; the second then reads 5 as its start and writes half way to -10.
  EXPECT_FLOAT_EQ(x.value, -2.5f);
  Frame(0.5f);
  EXPECT_EQ(x.value, -10.0f);
}

// A backward loop runs time backwards and does not flip the eased value. At 1.25 the second loop
// is 0.25 in, so the curve is taken at 0.75 and gives 0.9375; flipping would give 1 - 0.4375 =
// 0.5625. Two yoyo loops therefore end at the start value, three at the end value.
TEST_F(Tweens, YoyoPlaysEverySecondLoopAsTheTimeMirrorOfTheFirst) {
  struct Case {
    LoopType type;
    int loops;
    float elapsed;
    float expected;
  } cases[] = {
      // Out-quad: f(0.25) = 0.4375, f(0.75) = 0.9375.
      {LoopType::Yoyo, 2, 0.25f, 0.4375f},
      {LoopType::Yoyo, 2, 1.25f, 0.9375f},
      {LoopType::Yoyo, 2, 1.75f, 0.4375f},
      {LoopType::Yoyo, 2, 2.0f, 0.0f},
      {LoopType::Yoyo, 3, 3.0f, 1.0f},
      {LoopType::Yoyo, 3, 2.25f, 0.4375f},
      {LoopType::Restart, 2, 1.25f, 0.4375f},
      {LoopType::Restart, 2, 1.75f, 0.9375f},
      {LoopType::Restart, 2, 2.0f, 1.0f},
  };
  for (const Case& c : cases) {
    // A manager of its own for the case: p and done die with the iteration, while a case that
    // stops short leaves a tween still referring to them.
    TweenManager own(log);
    Property p;
    int done = 0;
    own.To(p.Getter(), p.Setter(), 1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
      ++done;
    });
    own.Advance(0.0f, 0.0f);
    // One long pass crosses loop ends: the time past each end carries into the next loop.
    own.Advance(c.elapsed, c.elapsed);
    std::string label = (c.type == LoopType::Yoyo ? "yoyo " : "restart ") +
                        std::to_string(c.loops) + " at " + std::to_string(c.elapsed);
    EXPECT_NEAR(p.value, c.expected, 1e-5f) << label;
    EXPECT_EQ(done, c.elapsed >= static_cast<float>(c.loops) ? 1 : 0) << label;
  }
}

TEST_F(Tweens, EndlessLoopsNeverComplete) {
  int done = 0;
  TweenHandle handle =
      To(x, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  for (int i = 0; i < 1000; ++i) {
    Frame(0.1f);
    ASSERT_GE(x.value, 0.0f);
    ASSERT_LE(x.value, 1.0f);
  }
  // Very long passes against a short duration neither complete it nor take long.
  Frame(1e7f);
  // At this size, taking off 0.5 s at a time would not change a float and so never finish, and the
  // number of loops passed would not fit an int.
  Frame(3.0e38f);
  EXPECT_TRUE(handle.IsActive());
  EXPECT_EQ(done, 0);
}

TEST_F(Tweens, KillStopsWhereItStandsWithoutTheCallback) {
  int done = 0;
  TweenHandle handle = To(x, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Frame(0.5f);
  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  Frame(1.0f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
  EXPECT_EQ(done, 0);
}

// Completing by hand lands where the last loop would have ended: at 1 for a single loop, at 0 for
// two yoyo loops. Endless loops have no last one and land on the end value.
TEST_F(Tweens, KillWithCompleteWritesTheEndOfTheLastLoopThenCallsBack) {
  struct Case {
    int loops;
    LoopType type;
    float delay;
    float expected;
  } cases[] = {
      {1, LoopType::Restart, 0.0f, 1.0f},
      {2, LoopType::Yoyo, 0.0f, 0.0f},
      {-1, LoopType::Yoyo, 0.0f, 1.0f},
      // Still in its delay: the start is read first, then the end written.
      {1, LoopType::Restart, 5.0f, 1.0f},
  };
  for (const Case& c : cases) {
    Property p;
    p.value = 0.0f;
    float seen = -1.0f;
    TweenHandle handle = To(p, 1.0f, 1.0f)
                             .SetLoops(c.loops, c.type)
                             .SetDelay(c.delay)
                             .OnComplete([&] { seen = p.value; });
    Frame(0.3f);
    // Takes the property off the tween's path, so a 1 seen afterwards comes from Kill.
    p.value = 0.0f;
    handle.Kill(true);
    EXPECT_EQ(p.value, c.expected) << c.loops;
    EXPECT_EQ(seen, c.expected) << c.loops;
    EXPECT_FALSE(handle.IsActive());
    // Killing an ended handle again does nothing.
    seen = -1.0f;
    handle.Kill(true);
    EXPECT_EQ(seen, -1.0f);
  }
  TweenHandle empty;
  empty.Kill(true);
  EXPECT_FALSE(empty.IsActive());
  EXPECT_FALSE(empty.SetEase(Ease::Linear).IsPlaying());
}

// Advance takes scaled time first, unscaled second. Five passes of 0 and 0.1 stand for a frozen
// game: the unscaled tween reaches 0.5 and the scaled one keeps its start value. The last pass
// swaps the roles.
TEST_F(Tweens, TimeScaleZeroFreezesScaledTweensWhileUnscaledOnesGoOn) {
  Property scaled;
  Property unscaled;
  Property delayed;
  To(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
  To(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
  To(delayed, 1.0f, 1.0f).SetDelay(0.1f);
  for (int i = 0; i < 5; ++i) tweens.Advance(0.0f, 0.1f);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_EQ(scaled.writes, 1) << "only the start-up write";
  EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
  EXPECT_EQ(delayed.reads, 0) << "a scaled delay stands still too";
  tweens.Advance(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(scaled.value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

// Time that goes by while paused is not caught up: the value ends at 0.5, where counting the
// paused quarter would give 0.75.
TEST_F(Tweens, PausedTweenNeitherAdvancesNorWritesUntilPlayed) {
  TweenHandle handle = To(x, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frame(0.25f);
  handle.Pause();
  EXPECT_TRUE(handle.IsActive());
  EXPECT_FALSE(handle.IsPlaying());
  int writes = x.writes;
  Frame(0.25f);
  EXPECT_EQ(x.writes, writes);
  handle.Play();
  EXPECT_TRUE(handle.IsPlaying());
  Frame(0.25f);
  EXPECT_FLOAT_EQ(x.value, 0.5f);
}

// Clearing alive stands for the target's destruction. Both a normal pass and a completing Kill
// must heed it before they write or call back.
TEST_F(Tweens, TweenOfADestroyedTargetEndsSilentlyAtItsNextPass) {
  auto life = std::make_shared<Life>();
  int done = 0;
  TweenHandle handle = To(x, 1.0f, 1.0f).SetTarget(life).OnComplete([&] { ++done; });
  Frame(0.25f);
  int writes = x.writes;
  life->alive = false;
  // Completing it now must not write into the destroyed object either.
  TweenHandle other = To(x, 1.0f, 1.0f).SetTarget(life).OnComplete([&] { ++done; });
  other.Kill(true);
  Frame(0.25f);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(x.writes, writes);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(capture.Lines().empty());
}

// KillAll returns how many tweens it ended, hence 0 on the second call for a. Without true, pb
// keeps its partly moved value.
TEST_F(Tweens, KillAllEndsOnlyTheTweensOfOneTarget) {
  auto a = std::make_shared<Life>();
  auto b = std::make_shared<Life>();
  Property pa1, pa2, pb;
  int done = 0;
  TweenHandle a1 = To(pa1, 1.0f, 1.0f).SetTarget(a).OnComplete([&] { ++done; });
  TweenHandle a2 = To(pa2, 2.0f, 1.0f).SetTarget(a).OnComplete([&] { ++done; });
  TweenHandle b1 = To(pb, 3.0f, 1.0f).SetTarget(b);
  Frame(0.1f);
  EXPECT_EQ(tweens.KillAll(a, true), 2);
  EXPECT_EQ(pa1.value, 1.0f);
  EXPECT_EQ(pa2.value, 2.0f);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(b1.IsActive());
  EXPECT_EQ(tweens.KillAll(a), 0);
  EXPECT_EQ(tweens.KillAll(b), 1);
  Frame(0.1f);
  EXPECT_LT(pb.value, 3.0f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// A quarter of the 2 s has passed. Blue starts and ends at 0.2 and must stay put while the others
// move.
TEST_F(Tweens, ColourTweenMovesEveryChannel) {
  glm::vec4 colour(0.0f, 1.0f, 0.2f, 1.0f);
  tweens
      .To([&] { return colour; }, [&](glm::vec4 c) { colour = c; },
          glm::vec4(1.0f, 0.0f, 0.2f, 0.0f), 2.0f)
      .SetEase(Ease::Linear);
  Frame(0.5f);
  EXPECT_NEAR(colour.r, 0.25f, 1e-6f);
  EXPECT_NEAR(colour.g, 0.75f, 1e-6f);
  EXPECT_NEAR(colour.b, 0.2f, 1e-6f);
  EXPECT_NEAR(colour.a, 0.75f, 1e-6f);
}

}  // namespace
}  // namespace engine
