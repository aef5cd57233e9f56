#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}

/// An endless attention swing of its own object about the forward axis, played
/// forward and then backward, on scaled time.
class AnimationBoostUi : public engine::Component {
 public:
  static void Describe(engine::Schema<AnimationBoostUi>& s);

  void Start() override;

 private:
  /// Size of the swing about the forward (z) axis, degrees.
  float punch = 15.0f;
  /// Length of one swing, seconds.
  float duration = 3.0f;
  /// Vibrato of the swing, as the tweening library's punch takes it.
  int dibrato = 3;
};
