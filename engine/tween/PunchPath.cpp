/*
 * Lays out a decaying zigzag of offsets together with the progress at which each segment ends,
 * then answers progress queries by binary search over those ends. The constructor gives both
 * arrays the same length, at least two, and Evaluate relies on that when it indexes them.
 */
#include "engine/tween/PunchPath.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {

namespace {

int SegmentsFor(float duration, int vibrato) {
  double product = static_cast<double>(vibrato) * static_cast<double>(duration);
  if (!std::isfinite(product) || product < 2.0) return 2;
  // The small slack keeps 3 x 3.0f from flooring to 8 after rounding.
  double whole = std::floor(product + 1e-6);
  // The cap is applied while the value is still a double, so the cast to int cannot overflow.
  return static_cast<int>(std::min<double>(whole, PunchPath::kMaxSegments));
}

}  // namespace

PunchPath::PunchPath(glm::vec3 punch, float duration, int vibrato, float elasticity)
    : duration_(std::isfinite(duration) && duration > 0.0f ? duration : 0.0f) {
  if (!(elasticity >= 0.0f)) elasticity = 0.0f;
  if (elasticity > 1.0f) elasticity = 1.0f;
  int n = SegmentsFor(duration_, vibrato);
  offsets_.resize(static_cast<std::size_t>(n), glm::vec3(0.0f));
  // The last end is never overwritten and stays exactly 1, so the search in Evaluate finds a
  // segment for every t below 1.
  ends_.resize(static_cast<std::size_t>(n), 1.0f);
  offsets_[0] = punch;
  for (int i = 1; i < n - 1; ++i) {
    // With N = 4 and elasticity 0.5 the offsets are 1, -0.375, 0.5 and 0 times the punch.
    float sign = (i % 2 == 0) ? 1.0f : -elasticity;
    offsets_[static_cast<std::size_t>(i)] =
        punch * (sign * static_cast<float>(n - i) / static_cast<float>(n));
  }
  // Segment i spans (i + 1) shares of N(N + 1) / 2, so segment i ends at
  // (i + 1)(i + 2) / (N(N + 1)) of the whole.
  double total = static_cast<double>(n) * static_cast<double>(n + 1);
  for (int i = 0; i < n - 1; ++i) {
    ends_[static_cast<std::size_t>(i)] =
        static_cast<float>(static_cast<double>(i + 1) * static_cast<double>(i + 2) / total);
  }
}

float PunchPath::SegmentDuration(int i) const {
  int n = SegmentCount();
  if (i < 0 || i >= n) return 0.0f;
  return static_cast<float>(2.0 * duration_ * (i + 1) / (static_cast<double>(n) * (n + 1)));
}

glm::vec3 PunchPath::Offset(int i) const {
  if (i < 0 || i >= SegmentCount()) return glm::vec3(0.0f);
  return offsets_[static_cast<std::size_t>(i)];
}

glm::vec3 PunchPath::Evaluate(float t) const {
  if (!(t > 0.0f)) return glm::vec3(0.0f);
  if (t >= 1.0f) return offsets_.back();
  // For N = 4 the ends are 0.1, 0.3, 0.6 and 1, so t = 0.2 falls in segment 1 at local progress
  // 0.5, which out-quad turns into 0.75.
  auto it = std::lower_bound(ends_.begin(), ends_.end(), t);
  auto i = static_cast<std::size_t>(it - ends_.begin());
  float begin = i == 0 ? 0.0f : ends_[i - 1];
  float length = ends_[i] - begin;
  float local = length > 0.0f ? (t - begin) / length : 1.0f;
  glm::vec3 from = i == 0 ? glm::vec3(0.0f) : offsets_[i - 1];
  return from + (offsets_[i] - from) * EaseValue(Ease::OutQuad, local);
}

}  // namespace engine
