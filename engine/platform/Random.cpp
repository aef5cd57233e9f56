#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

// The standard distributions differ between library versions, so the mapping from
// raw bits to a range is done here to keep sequences the same everywhere.

float Random::Range(float min, float max) {
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;
  double unit = static_cast<double>(engine_() >> 40) / static_cast<double>(kSteps);
  double value = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit;
  return static_cast<float>(
      std::clamp(value, static_cast<double>(std::min(min, max)), static_cast<double>(std::max(min, max))));
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Drop the top sliver of raw values that would favour small offsets.
  std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t raw = engine_();
  while (raw >= limit) raw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(raw % span));
}

}  // namespace engine
