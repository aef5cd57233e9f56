#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// The game's one seedable random source: the same seed gives the same sequence on
/// every run and machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  /// Uniform in [min, max], both ends included; min when they are equal.
  float Range(float min, float max);
  /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
