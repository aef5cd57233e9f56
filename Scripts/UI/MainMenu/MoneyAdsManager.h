#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine
class MoneyManager;

/// The main menu's coins pop-up: its button asks for a rewarded advertisement that
/// pays kRewardCoins coins. Other scene objects show the pop-up and hide it again.
class MoneyAdsManager : public engine::Component {
 public:
  static void Describe(engine::Schema<MoneyAdsManager>& s);

  /// Coins paid for one advertisement watched to its reward.
  static constexpr std::int32_t kRewardCoins = 100;

  void Awake() override;

 private:
  engine::Ref<engine::SceneObject> popUp;
  engine::Ref<engine::Button> adsButton;
  engine::Ref<MoneyManager> moneyManager;
};
