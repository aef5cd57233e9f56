/*
 * Runs the game binary as a child process and turns its output into data that tests can query.
 * RunGame writes the script to a temporary folder, reads the output line by line, and sorts it
 * into parsed dumps and log lines. The query methods then search those two lists, so they make
 * sense only on a finished run.
 */
#include "GameRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/json/JsonText.h"

namespace scenes_test {

int GameRun::Count(const std::string& line) const {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

const engine::Json& GameRun::Dump(int line) const {
  for (const engine::Json& dump : dumps) {
    if (dump.Find("line")->AsInt() == line) return dump;
  }
  // Records a failure without stopping the test, so a reference must still be returned; the static
  // value outlives the call.
  ADD_FAILURE() << "no dump from script line " << line;
  static const engine::Json none;
  return none;
}

const engine::Json* GameRun::Object(const engine::Json& dump, const std::string& name) {
  const engine::Json* objects = dump.IsObject() ? dump.Find("objects") : nullptr;
  const engine::Json* entry = objects ? objects->Find(name) : nullptr;
  return entry && entry->IsObject() ? entry : nullptr;
}

GameRun RunGame(const std::string& script, const std::string& extraArguments) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The folder is named after the running test, so this must be called from inside one.
  auto dir = std::filesystem::temp_directory_path() / (std::string("larnwick-scenes-") + test->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // game starts.
  std::ofstream(dir / "script.txt") << script;
  std::string command = std::string(LARNWICK_GAME_BINARY) + " --headless --frames 20000 --data-dir " +
                        (dir / "data").string() + " --script " + (dir / "script.txt").string() + " " +
                        extraArguments + " 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[1 << 16];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) {
    std::string line(buffer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (line.rfind("dump ", 0) == 0) {
      engine::JsonParseResult parsed = engine::ParseJson(line.substr(5));
      EXPECT_TRUE(parsed.value) << parsed.error;
      if (parsed.value) run.dumps.push_back(std::move(*parsed.value));
    } else if (line.rfind("[", 0) == 0) {
      run.log.push_back(line);
    }
  }
  int status = pipe ? pclose(pipe) : -1;
  // Without a pipe the status is -1, which is not a normal exit, so exitCode is -1 too.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove_all(dir);
  return run;
}

}  // namespace scenes_test
