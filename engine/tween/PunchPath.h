#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// The shape of a punch: a push by the punch vector that swings back and forth with
/// shrinking offsets and settles where it began. The path is a list of segments of
/// growing length, each eased out-quad from one offset to the next.
class PunchPath {
 public:
  /// Most segments a path keeps, whatever vibrato x duration asks for.
  static constexpr int kMaxSegments = 4096;

  /// `punch`: the largest offset; `duration` in seconds; `vibrato`: swings per second;
  /// `elasticity` in [0, 1] (clamped) scales the swings opposite to the punch.
  /// Bad numbers (negative, NaN) give the smallest path, two segments.
  PunchPath(glm::vec3 punch, float duration, int vibrato, float elasticity);

  /// N = max(2, floor(vibrato x duration)).
  int SegmentCount() const { return static_cast<int>(offsets_.size()); }
  /// Length of segment i in seconds: 2D(i + 1) / (N(N + 1)); 0 for a bad index.
  float SegmentDuration(int i) const;
  /// The offset segment i ends on (the last is zero); zero for a bad index.
  glm::vec3 Offset(int i) const;
  /// The offset from the rest value at linear progress t in [0, 1] of the whole punch.
  glm::vec3 Evaluate(float t) const;

 private:
  float duration_;
  std::vector<glm::vec3> offsets_;
  /// Progress (0..1) at which each segment ends.
  std::vector<float> ends_;
};

}  // namespace engine
