/*
 * Loads the player's record once the services are ready, then passes game and player states on to
 * subscribers. Start launches the wait as a task, so the frame loop goes on meanwhile. Until the
 * load is done, PlayerData throws while SavePlayerData quietly returns.
 */
#include "Scripts/Managers/GameManager.h"

#include "engine/core/Task.h"
#include "services/Scripts/Managers/PelkoSdk.h"
#include "services/Scripts/SaveSystem/SaveSystem.h"

void GameManager::Start() { RunAsync(LoadWhenServicesAreReady()); }

engine::Task<> GameManager::LoadWhenServicesAreReady() {
  co_await engine::WaitUntil([this] { return sdk->IsInitialized(); });
  // The record must be in place before initGame is raised: MoneyManager reads it while handling
  // that state and would get the exception otherwise.
  playerData_ = std::make_unique<pelko::PlayerData>(sdk->SaveSystem().Load<pelko::PlayerData>());
  UpdateGameState(GameState::initGame);
}

void GameManager::UpdateGameState(GameState newState) {
  // Stored before the broadcast, so a subscriber that reads State sees the new value.
  State = newState;
  OnGameStateChanged.Raise(newState);
}

// The leading :: is needed because the member PlayerState hides the type of that name inside the
// class.
void GameManager::UpdatePlayerState(::PlayerState newState) {
  PlayerState = newState;
  OnPlayerStateChanged.Raise(newState);
}

void GameManager::TookCollectableObject(std::int32_t amount, std::shared_ptr<const engine::Sprite> sprite) {
  OnTookCollectableObject.Raise(amount, std::move(sprite));
}

void GameManager::SavePlayerData(bool forcePushOnServer) {
  if (!playerData_) return;
  sdk->SaveSystem().Save(*playerData_, forcePushOnServer);
}

pelko::PlayerData& GameManager::PlayerData() const {
  if (!playerData_) throw engine::NullReference("the player's record is not loaded yet");
  return *playerData_;
}

void GameManager::Describe(engine::Schema<GameManager>& s) {
  s.Field("State", &GameManager::State).Field("PlayerState", &GameManager::PlayerState).Inject(&GameManager::sdk);
}

ENGINE_COMPONENT(GameManager);
