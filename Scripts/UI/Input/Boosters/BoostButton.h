#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"

class GameManager;
namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine
namespace pelko {
class PelkoSdk;
}

/// A boost bought with a rewarded advertisement: the reward switches the boost on, a
/// number and a shrinking radial fill count its duration down on scaled time, and at
/// the end the boost is switched off and the button offered again at once. The two
/// boosts differ only in the game state their BoosterLogic raises; a boost is switched
/// on and off by raising that state twice. Needs a button on its own object.
class BoostButton : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  /// The reward callback: switches the boost on and shows the running timer.
  void AdRewarded();
  /// Offers the boost again: timer full and hidden, button interactable, ad mark shown.
  void ResetTimer();

  /// True while a boost runs.
  bool IsBoostRunning() const { return launchBoost; }
  /// Seconds left of the running boost (the full duration while none runs).
  float TimeLeft() const { return currentTimer; }

  /// The timer label's text for `seconds` left: the nearest whole number, halves away
  /// from zero, never "-0".
  static std::string FormatSeconds(float seconds);

 protected:
  BoostButton() = default;

  /// Switches the boost on or off by raising its state; nothing in this class.
  virtual void BoosterLogic();

  /// Adds the button's editor and injected fields to a derived class's schema
  /// (GameManager, pelko::PelkoSdk and the UI types must be complete where used).
  template <class C>
  static void DescribeBoostButton(engine::Schema<C>& s) {
    s.Field("timerImage", &BoostButton::timerImage)
        .Field("timerText", &BoostButton::timerText)
        .Field("adsIcon", &BoostButton::adsIcon)
        .Field("timerStartValue", &BoostButton::timerStartValue)
        .Inject(&BoostButton::gameManager)
        .Inject(&BoostButton::sdk);
  }

  engine::Ref<GameManager> gameManager;

 private:
  void OnClick();
  void TimerStep();

  engine::Ref<pelko::PelkoSdk> sdk;
  engine::Ref<engine::Image> timerImage;
  engine::Ref<engine::Label> timerText;
  engine::Ref<engine::SceneObject> adsIcon;
  /// Seconds left of the running boost.
  float currentTimer = 0.0f;
  /// The boost's duration, seconds of scaled time; set in the scene.
  float timerStartValue = 0.0f;
  engine::Ref<engine::Button> button;
  bool launchBoost = false;
};
