/*
 * Checks how a camera axis turns an input value into a speed, and the speed into a value that
 * wraps round or stops at its ends. Cases set the public fields, call Update with a chosen time
 * step, then read value and speed back. With a null input the axis works from the input value the
 * test stored in it; other tests drive a real Input. The expected numbers follow from the presets'
 * limits and times, which the first test pins down.
 */
#include "engine/camera/AxisState.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputError.h"

namespace engine {
namespace {

// An axis fed from its stored input value only.
AxisState Unnamed(AxisState axis, float input) {
  // The axis is taken by value, so the caller's preset is untouched. Without a name, Update has no
  // axis to read and leaves the stored input value as it is.
  axis.SetName("");
  axis.inputAxisValue = input;
  return axis;
}

TEST(AxisState, PresetsMatchTheRigsThreeAxes) {
  struct Case {
    const char* what;
    AxisState axis;
    float value, minValue, maxValue;
    bool wrap;
    float maxSpeed, accel, decel;
    const char* name;
    bool invert;
  };
  // Later tests calculate with these numbers, so a change to a preset also changes the results
  // expected there.
  const std::vector<Case> cases = {
      {"horizontal", AxisState::Horizontal(), 0.0f, -180.0f, 180.0f, true, 300.0f, 0.1f, 0.1f, "Mouse X", true},
      {"vertical", AxisState::Vertical(), 0.5f, 0.0f, 1.0f, false, 2.0f, 0.2f, 0.1f, "Mouse Y", false},
      {"zoom", AxisState::Zoom(), 0.5f, 0.0f, 1.0f, false, 50.0f, 0.1f, 0.1f, "Mouse ScrollWheel", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.axis.value, c.value) << c.what;
    EXPECT_EQ(c.axis.minValue, c.minValue) << c.what;
    EXPECT_EQ(c.axis.maxValue, c.maxValue) << c.what;
    EXPECT_EQ(c.axis.wrap, c.wrap) << c.what;
    EXPECT_EQ(c.axis.maxSpeed, c.maxSpeed) << c.what;
    EXPECT_EQ(c.axis.accelTime, c.accel) << c.what;
    EXPECT_EQ(c.axis.decelTime, c.decel) << c.what;
    EXPECT_EQ(c.axis.inputAxisName(), c.name) << c.what;
    EXPECT_EQ(c.axis.invertInput, c.invert) << c.what;
  }
}

TEST(AxisState, SpeedEasesTowardsInputTimesMaxSpeed) {
  struct Case {
    const char* what;
    AxisState axis;
    float startSpeedInput;  // input held for `warmSteps` first (0 steps: start at rest)
    int warmSteps;
    float input;
    float dt;
    float expectedSpeed;
  };
  // Vertical: max 2, accel 0.2 s, decel 0.1 s. Horizontal: max 300, 0.1 s / 0.1 s, inverted.
  const std::vector<Case> cases = {
      {"accelerates by gap / accel time", AxisState::Vertical(), 0.0f, 0, 1.0f, 0.01f, 0.1f},
      {"is capped at the target", Unnamed(AxisState::Horizontal(), 0.0f), 0.0f, 0, -1.0f, 0.2f, 300.0f},
      {"decelerates by gap / decel time", Unnamed(AxisState::Horizontal(), 0.0f), -1.0f, 1, 0.0f, 0.01f, 270.0f},
      {"slows towards a smaller target of the same sign", Unnamed(AxisState::Horizontal(), 0.0f), -1.0f, 1,
       -0.5f, 0.01f, 285.0f},
      {"never decelerates past 0", Unnamed(AxisState::Horizontal(), 0.0f), -1.0f, 1, 0.0f, 0.5f, 0.0f},
      {"reverses through the accelerating branch", Unnamed(AxisState::Horizontal(), 0.0f), -1.0f, 1, 1.0f,
       0.01f, 240.0f},
  };
  // Copied because Update changes the axis. The speed moves by (target - speed) / time × dt: from
  // rest towards 2 over 0.2 s, a step of 0.01 s gives 0.1. Reversing from 300 to -300 over 0.1 s
  // has a gap of 600 and loses 60, which leaves 240.
  for (Case c : cases) {
    // The horizontal axis is inverted, so a held input of -1 warms it up to a speed of +300.
    AxisState axis = Unnamed(c.axis, c.startSpeedInput);
    // Warm-up: one long step reaches the target speed exactly (capped).
    for (int i = 0; i < c.warmSteps; ++i) axis.Update(1.0f / 30.0f * 10.0f, nullptr);
    // The warm-up also moved the value; resetting it leaves the speed as the one thing carried
    // over.
    axis.value = 0.0f;
    axis.inputAxisValue = c.input;
    axis.Update(c.dt, nullptr);
    EXPECT_NEAR(axis.speed(), c.expectedSpeed, 1e-3f) << c.what;
  }
}

TEST(AxisState, WrapsOrClampsTheValueIncludingDirectlyWrittenOnes) {
  struct Case {
    const char* what;
    AxisState axis;
    float value;
    float input;
    float dt;
    float expectedValue;
    bool speedZeroed;
  };
  // In the first case the speed reaches 300 within the step and moves the value by 30, so 179
  // becomes 209 and wraps to -151. In the last, 0.5 + 2 × 0.3 = 1.1 is clamped to 1.
  const std::vector<Case> cases = {
      {"moving past 180 comes back at -180", Unnamed(AxisState::Horizontal(), -1.0f), 179.0f, -1.0f, 0.1f,
       -151.0f, false},
      {"a written 200 wraps to -160", Unnamed(AxisState::Horizontal(), 0.0f), 200.0f, 0.0f, 0.01f, -160.0f,
       false},
      {"a written -540 wraps to -180", Unnamed(AxisState::Horizontal(), 0.0f), -540.0f, 0.0f, 0.01f, -180.0f,
       false},
      {"a written 1.5 clamps to 1", Unnamed(AxisState::Vertical(), 0.0f), 1.5f, 0.0f, 0.01f, 1.0f, true},
      {"a written -0.2 clamps to 0", Unnamed(AxisState::Vertical(), 0.0f), -0.2f, 0.0f, 0.01f, 0.0f, true},
      {"running into the end stops dead", Unnamed(AxisState::Vertical(), 1.0f), 0.5f, 1.0f, 0.3f, 1.0f, true},
  };
  for (Case c : cases) {
    AxisState axis = c.axis;
    axis.value = c.value;
    axis.inputAxisValue = c.input;
    axis.Update(c.dt, nullptr);
    EXPECT_NEAR(axis.value, c.expectedValue, 1e-3f) << c.what;
    // Set for the clamped cases, where the speed has to drop to 0 along with the clamp. The
    // wrapping cases make no claim about speed.
    if (c.speedZeroed) {
      EXPECT_EQ(axis.speed(), 0.0f) << c.what;
    }
  }
}

TEST(AxisState, AClampedAxisEasesIntoItsEndOverTheLastTenth) {
  AxisState axis = Unnamed(AxisState::Vertical(), 1.0f);
  axis.value = 0.0f;
  int stepsInLastTenth = 0;
  // The first limit ends the loop if the value stalls before the last tenth; the assertion after
  // the loop then fails.
  for (int i = 0; i < 1000 && stepsInLastTenth < 30; ++i) {
    const float before = axis.value;
    axis.Update(0.01f, nullptr);
    if (before > 0.9f) {
      ++stepsInLastTenth;
      // The cap falls in proportion to the distance left before the step: at 0.95 it is 2 × 0.05 /
      // 0.1 = 1, half the full speed.
      ASSERT_LE(axis.speed(), 2.0f * (1.0f - before) / 0.1f + 1e-5f) << "step " << i;
    }
  }
  ASSERT_EQ(stepsInLastTenth, 30);
  // Without the falling cap it would hit 1 at full speed and stop dead.
  EXPECT_LT(axis.value, 1.0f);
  // At the cap, a step of 0.01 s covers a fifth of the distance left. Thirty steps shrink 0.1 by
  // 0.8^30 to about 0.0001, close to the end but not on it.
  EXPECT_GT(axis.value, 0.999f);
  EXPECT_GT(axis.speed(), 0.0f);

  AxisState away = Unnamed(AxisState::Vertical(), -1.0f);
  away.value = 0.95f;
  away.Update(0.01f, nullptr);
  EXPECT_NEAR(away.speed(), -0.1f, 1e-5f) << "moving away from the end is not held back";

  AxisState wrapping = Unnamed(AxisState::Horizontal(), -1.0f);
  wrapping.value = 175.0f;
  wrapping.Update(0.1f, nullptr);
  // At 175 the axis is 5 away from 180, well inside a tenth of its range of 360. The same cap
  // would hold it to about 42.
  EXPECT_FLOAT_EQ(wrapping.speed(), 300.0f) << "a wrapping axis has no end to ease into";
}

TEST(AxisState, ReadsItsNamedAxisAndKeepsTheLastValueWhenTheNameIsCleared) {
  Input input;
  input.MouseMove({0.0f, 0.0f});
  input.BeginFrame(0.01f);
  input.MouseMove({10.0f, 0.0f});
  input.BeginFrame(0.01f);

  AxisState heading = AxisState::Horizontal();
  heading.Update(0.01f, &input);
  // A mouse move of 10 arrives at the axis as 1.0. The stored value keeps the input's sign; the
  // inversion shows in the speed.
  EXPECT_FLOAT_EQ(heading.inputAxisValue, 1.0f);
  EXPECT_LT(heading.speed(), 0.0f) << "inverted: mouse right turns the heading down";

  heading.SetName("");
  input.MouseMove({-40.0f, 0.0f});
  input.BeginFrame(0.01f);
  heading.Update(0.01f, &input);
  // The opposite move would have made this negative if the axis were still being read.
  EXPECT_FLOAT_EQ(heading.inputAxisValue, 1.0f);

  AxisState noInput = AxisState::Vertical();
  noInput.inputAxisValue = 0.5f;
  noInput.Update(0.01f, nullptr);
  // This axis still has its name; a null input is enough to keep the stored value in use.
  EXPECT_FLOAT_EQ(noInput.inputAxisValue, 0.5f);
  EXPECT_GT(noInput.speed(), 0.0f);
}

TEST(AxisState, DoesNothingWhileTimeStandsStill) {
  Input input;
  input.BeginFrame(0.01f);
  AxisState axis = AxisState::Vertical();
  // The unknown name would throw and the value 1.5 would be clamped in a normal update. Neither
  // may happen, so the time step has to be checked before both. NaN needs care there, since
  // comparing it with 0 is false either way.
  axis.SetName("Not An Axis");
  axis.value = 1.5f;
  for (float dt : {0.0f, -0.01f, std::nanf("")}) {
    EXPECT_NO_THROW(axis.Update(dt, &input));
    EXPECT_EQ(axis.value, 1.5f);
  }
}

TEST(AxisState, AnUnknownAxisNameFailsTheUpdateAndLeavesTheAxisAlone) {
  Input input;
  input.BeginFrame(0.01f);
  AxisState axis = AxisState::Vertical();
  axis.SetName("Not An Axis");
  axis.value = 0.25f;
  EXPECT_THROW(axis.Update(0.01f, &input), InputError);
  // The name is looked up before anything is changed, so a failed update leaves value and speed as
  // they were.
  EXPECT_EQ(axis.value, 0.25f);
  EXPECT_EQ(axis.speed(), 0.0f);
}

}  // namespace
}  // namespace engine
