/*
 * Checks how a rotation tween chooses its way round, first through the angle arithmetic of
 * RotateTrack::Change and then through tweens that turn a quaternion. The tween tests look at
 * points along the way, because different routes can end in the same orientation.
 */
#include "engine/tween/RotateTrack.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

/// The angle in degrees between two rotations (0 when they are the same, whatever the
/// sign of the quaternions).
float AngleBetween(glm::quat a, glm::quat b) {
  // The absolute value makes q and -q count as one rotation.
  float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // The dot product is the cosine of half the angle, hence the doubling. The cap keeps rounding
  // from pushing acos into NaN. Near zero one float step below 1 already reads as about 0.04
  // degrees, so the tests allow 0.05.
  return glm::degrees(2.0f * std::acos(std::min(1.0f, d)));
}

TEST(RotateTrack, ChangeTakesTheShortWayOrTheWholeWay) {
  // Fast folds each axis by itself to within half a turn: -195 + 360 = 165, and 350 to 10 is +20.
  // An exact half turn keeps its sign, as 90 to -90 shows with -180. FastBeyond360 is plainly end
  // minus start, so 350 to 10 is -340.
  struct Case {
    glm::vec3 start;
    glm::vec3 end;
    RotateMode mode;
    glm::vec3 change;
  } cases[] = {
      {{0, 0, 0}, {0, -195, 0}, RotateMode::Fast, {0, 165, 0}},
      {{0, 350, 0}, {0, 10, 0}, RotateMode::Fast, {0, 20, 0}},
      {{0, 10, 0}, {0, 350, 0}, RotateMode::Fast, {0, -20, 0}},
      {{90, 0, 270}, {-90, 720, 0}, RotateMode::Fast, {-180, 0, 90}},
      {{0, 0, 0}, {0, 180, 0}, RotateMode::Fast, {0, 180, 0}},
      {{0, 0, 0}, {0, 360, 0}, RotateMode::FastBeyond360, {0, 360, 0}},
      {{0, 0, 0}, {0, -195, 0}, RotateMode::FastBeyond360, {0, -195, 0}},
      {{0, 350, 0}, {0, 10, 0}, RotateMode::FastBeyond360, {0, -340, 0}},
  };
  for (const Case& c : cases) {
    glm::vec3 change = RotateTrack::Change(c.start, c.end, c.mode);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(change[axis], c.change[axis], 1e-4f)
          << "axis " << axis << " from " << c.start[axis] << " to " << c.end[axis];
    }
  }
}

class RotateTween : public ::testing::Test {
 protected:
  Log log;
  TweenManager tweens{log};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  // Linear easing makes half the time mean half the angle.
  TweenHandle Turn(glm::vec3 euler, float duration, RotateMode mode) {
    return tweens
        .Rotate([this] { return rotation; }, [this](glm::quat q) { rotation = q; }, euler,
                duration, mode)
        .SetEase(Ease::Linear);
  }
};

TEST_F(RotateTween, FastTurnFromIdentityToYawMinus195GoesPlus165) {
  Turn(glm::vec3(0.0f, -195.0f, 0.0f), 1.0f, RotateMode::Fast);
  tweens.Advance(0.5f, 0.5f);
  // Turning by -195 would be at -97.5 here, half a turn away from 82.5.
  EXPECT_NEAR(AngleBetween(rotation, EulerToQuat({0.0f, 82.5f, 0.0f})), 0.0f, 0.05f);
  tweens.Advance(0.5f, 0.5f);
  EXPECT_NEAR(AngleBetween(rotation, EulerToQuat({0.0f, -195.0f, 0.0f})), 0.0f, 0.05f);
}

TEST_F(RotateTween, FastTurnReadsTheStartAsAnglesIn0To360) {
  // Read back as 350, so the unfolded difference to 10 would be -340 and half way would face
  // backwards.
  rotation = EulerToQuat({0.0f, -10.0f, 0.0f});
  Turn(glm::vec3(0.0f, 10.0f, 0.0f), 1.0f, RotateMode::Fast);
  tweens.Advance(0.5f, 0.5f);
  // 350 to 10 the short way passes through 0 half way.
  EXPECT_NEAR(AngleBetween(rotation, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.0f, 0.05f);
}

TEST_F(RotateTween, Beyond360MakesAWholeTurnEveryLoop) {
  Turn(glm::vec3(0.0f, 360.0f, 0.0f), 4.0f, RotateMode::FastBeyond360).SetLoops(-1);
  // Each step is a quarter turn. The fourth ends the first loop at 360, the same as 0, and the
  // fifth is already in the second loop.
  const float expectedYaw[] = {90.0f, 180.0f, 270.0f, 0.0f, 90.0f};
  for (float yaw : expectedYaw) {
    tweens.Advance(1.0f, 1.0f);
    EXPECT_NEAR(AngleBetween(rotation, EulerToQuat({0.0f, yaw, 0.0f})), 0.0f, 0.05f) << yaw;
  }
}

}  // namespace
}  // namespace engine
