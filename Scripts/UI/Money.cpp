/*
 * Keeps a label in step with the coin balance: OnEnable reads it once, and the change event
 * rewrites the text until OnDisable.
 */
#include "Scripts/UI/Money.h"

#include <string>

#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/ui/Label.h"

void Money::Describe(engine::Schema<Money>& s) { s.Inject(&Money::moneyManager); }

void Money::Awake() { text = gameObject().GetComponent<engine::Label>(); }

void Money::OnEnable() {
  // Subscribed before reading, so no change can fall between the two.
  moneyManager->OnCoinChanged.Subscribe(this, &Money::ChangeCoin);
  text->SetText(std::to_string(moneyManager->GetCoin()));
}

void Money::OnDisable() {
  // Unlike OnEnable, this accepts an empty reference: with the manager gone there is nothing to
  // unsubscribe from.
  if (MoneyManager* coins = moneyManager.Get()) coins->OnCoinChanged.Unsubscribe(this, &Money::ChangeCoin);
}

void Money::ChangeCoin(std::int32_t amount) { text->SetText(std::to_string(amount)); }

ENGINE_COMPONENT(Money);
