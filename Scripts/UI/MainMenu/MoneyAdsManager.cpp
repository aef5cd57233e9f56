/*
 * Hides the coins pop-up on waking and turns each press of its button into a request to the money
 * manager for the fixed reward.
 */
#include "Scripts/UI/MainMenu/MoneyAdsManager.h"

#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Button.h"

void MoneyAdsManager::Awake() {
  popUp->SetActive(false);
  adsButton->onClick.AddListener(*this, [this] { moneyManager->AddRewardCoin(kRewardCoins); });
}

void MoneyAdsManager::Describe(engine::Schema<MoneyAdsManager>& s) {
  s.Field("popUp", &MoneyAdsManager::popUp)
      .Field("adsButton", &MoneyAdsManager::adsButton)
      .Inject(&MoneyAdsManager::moneyManager);
}

ENGINE_COMPONENT(MoneyAdsManager);
