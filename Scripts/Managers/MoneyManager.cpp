/*
 * Keeps a working copy of the coin balance beside the one in the player's record. The initGame
 * state copies the record's value in, and every later change goes through Change, which updates
 * both and saves. Rewards take the same path once the advertisement reports back.
 */
#include "Scripts/Managers/MoneyManager.h"

#include <algorithm>
#include <limits>

#include "Scripts/Managers/GameManager.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void MoneyManager::OnEnable() { gameManager->OnGameStateChanged.Subscribe(this, &MoneyManager::OnGameStateChanged); }

void MoneyManager::OnDisable() {
  gameManager->OnGameStateChanged.Unsubscribe(this, &MoneyManager::OnGameStateChanged);
}

void MoneyManager::OnGameStateChanged(GameState state) {
  if (state == GameState::initGame) LoadData();
}

void MoneyManager::LoadData() {
  // Relies on initGame being raised after the record is loaded. Loading announces the balance but
  // saves nothing.
  coin = gameManager->PlayerData().coin;
  OnCoinChanged.Raise(coin);
}

// Widened to 64 bits before adding, so 2147483647 + 1 gives 2147483648 here and Change then clamps
// it back to 2147483647.
void MoneyManager::AddCoin(std::int32_t amount) { Change(std::int64_t{coin} + amount); }

void MoneyManager::SpendCoin(std::int32_t amount) { Change(std::int64_t{coin} - amount); }

void MoneyManager::Change(std::int64_t newBalance) {
  // The balance is a 32-bit number in the record: it stops at the limits instead of
  // wrapping round.
  coin = static_cast<std::int32_t>(std::clamp<std::int64_t>(newBalance, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
  // Subscribers are told before the record is written, so during this call they should use the
  // passed balance, not the record's.
  OnCoinChanged.Raise(coin);
  gameManager->PlayerData().coin = coin;
  gameManager->SavePlayerData(true);
}

void MoneyManager::AddRewardCoin(std::int32_t amount) {
  sdk->AdManager().ShowReward([self = engine::RefTo(*this), amount] {
    // The advertisement may finish after this component is destroyed; the reference is tested
    // then, and no coins are added.
    if (self) self->AddCoin(amount);
  });
}

void MoneyManager::Describe(engine::Schema<MoneyManager>& s) {
  s.Inject(&MoneyManager::gameManager).Inject(&MoneyManager::sdk);
}

ENGINE_COMPONENT(MoneyManager);
