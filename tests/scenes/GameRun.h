#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace scenes_test {

/// One run of the game binary, headless, on a fresh data folder, playing `script`.
struct GameRun {
  int exitCode = -1;
  std::vector<engine::Json> dumps;
  std::vector<std::string> log;  // the log lines, "[level] text"

  /// Counts the log lines that are exactly `line`.
  int Count(const std::string& line) const;
  /// The dump printed by the script line `line`; fails the test when there is none.
  const engine::Json& Dump(int line) const;
  /// An object's entry in a dump ("active", "text"), or null when it was not found.
  static const engine::Json* Object(const engine::Json& dump, const std::string& name);
};

GameRun RunGame(const std::string& script, const std::string& extraArguments = "");

}  // namespace scenes_test
