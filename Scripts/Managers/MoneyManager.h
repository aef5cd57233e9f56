#pragma once

#include <cstdint>

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"

class GameManager;
namespace pelko {
class PelkoSdk;
}

/// The coin service: keeps the balance for the whole run, takes it from the record
/// at initGame, announces every change, writes it into the record and saves at once.
class MoneyManager : public engine::Component {
 public:
  static void Describe(engine::Schema<MoneyManager>& s);

  void OnEnable() override;
  void OnDisable() override;

  std::int32_t GetCoin() const { return coin; }
  /// Adds to the balance (saturating at the 32-bit limits), announces, records, saves.
  void AddCoin(std::int32_t amount);
  /// Subtracts with no test that the balance covers it; callers that must not
  /// overdraw test GetCoin() first.
  void SpendCoin(std::int32_t amount);
  /// Asks for a rewarded advertisement that pays `amount` coins when it completes.
  void AddRewardCoin(std::int32_t amount);

  /// The hub's broadcast: initGame loads the balance.
  void OnGameStateChanged(GameState state);

  engine::Event<std::int32_t> OnCoinChanged;

 private:
  void LoadData();
  void Change(std::int64_t newBalance);

  engine::Ref<GameManager> gameManager;
  engine::Ref<pelko::PelkoSdk> sdk;
  std::int32_t coin = 0;
};
