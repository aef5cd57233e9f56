#pragma once

#include <cstdint>
#include <memory>

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"
#include "services/Scripts/SaveSystem/PlayerData.h"

namespace engine {
class Sprite;
}
namespace pelko {
class PelkoSdk;
}

/// The game's message hub and the keeper of the player's record: game states and
/// player actions are raised here and heard through its events; once the services
/// are ready it loads the record, raises initGame, and saves the record when asked.
class GameManager : public engine::Component {
 public:
  static void Describe(engine::Schema<GameManager>& s);

  void Start() override;

  /// Stores a game state and broadcasts it to every subscriber, in order.
  void UpdateGameState(GameState newState);
  /// Stores a player action and broadcasts it.
  void UpdatePlayerState(::PlayerState newState);
  /// Broadcasts a collected item for the HUD; keeps nothing.
  void TookCollectableObject(std::int32_t amount, std::shared_ptr<const engine::Sprite> sprite);
  /// Saves the live record; does nothing while no record is loaded.
  void SavePlayerData(bool forcePushOnServer);

  /// The live record; throws engine::NullReference until the start step loaded it.
  pelko::PlayerData& PlayerData() const;
  bool HasPlayerData() const { return playerData_ != nullptr; }

  GameState State = GameState::cheese;
  ::PlayerState PlayerState = ::PlayerState::jump;
  engine::Event<GameState> OnGameStateChanged;
  engine::Event<::PlayerState> OnPlayerStateChanged;
  engine::Event<std::int32_t, std::shared_ptr<const engine::Sprite>> OnTookCollectableObject;

 private:
  engine::Task<> LoadWhenServicesAreReady();

  engine::Ref<pelko::PelkoSdk> sdk;
  std::unique_ptr<pelko::PlayerData> playerData_;
};
