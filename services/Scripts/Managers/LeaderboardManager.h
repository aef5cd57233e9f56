#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Log;
}

namespace pelko {

/// A leaderboard facade that only announces itself: no leaderboard service is used.
class LeaderboardManager {
 public:
  explicit LeaderboardManager(engine::Log& log) : log_(log) {}
  void Init();
  /// Records nothing.
  void NewScore(const std::string& nameLB, std::int32_t score);

 private:
  engine::Log& log_;
};

}  // namespace pelko
