/*
 * Logs one line on Init; NewScore ignores both arguments and neither stores nor sends anything.
 */
#include "services/Scripts/Managers/LeaderboardManager.h"

#include "engine/core/Log.h"

namespace pelko {

void LeaderboardManager::Init() { log_.Info("Leaderboard Manager init"); }

void LeaderboardManager::NewScore(const std::string& /*nameLB*/, std::int32_t /*score*/) {}

}  // namespace pelko
