/*
 * Checks that pulses are counted with or without a rumble hook, and that the hook sees only later
 * ones.
 */
#include "engine/platform/Haptics.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Haptics, PulsesAreCountedAndReachTheDeviceHook) {
  Haptics haptics;
  haptics.MediumPulse();
  int rumbles = 0;
  haptics.rumble = [&] { ++rumbles; };
  haptics.MediumPulse();
  haptics.MediumPulse();
  EXPECT_EQ(haptics.pulses(), 3);
  EXPECT_EQ(rumbles, 2);
}

}  // namespace
}  // namespace engine
