#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace engine {
class Label;
template <class C>
class Schema;
}  // namespace engine
namespace pelko {
class PelkoSdk;
}

/// Announces an interstitial after every kPeriodSeconds of play with a two-second
/// countdown panel ("2", then "1"), then asks for the interstitial.
class InterTimer : public engine::Component {
 public:
  static void Describe(engine::Schema<InterTimer>& s);

  /// Scaled seconds of play between countdowns.
  static constexpr float kPeriodSeconds = 60.0f;
  /// Scaled seconds each digit stays on screen.
  static constexpr float kDigitSeconds = 1.0f;

  void Awake() override;
  void Update() override;

  /// Starts the countdown on the frame loop and returns at once; it ends silently
  /// when this component is destroyed.
  void TimerLaunch();

 private:
  engine::Task<> Countdown();

  engine::Ref<engine::SceneObject> ui;
  engine::Ref<engine::Label> timerText;
  float timer = 0.0f;
  engine::Ref<pelko::PelkoSdk> sdk;
};
