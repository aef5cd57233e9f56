/*
 * Tests the scripts that drive the game without a player, from the text to the exit code. Parse
 * turns a text into timed commands or an error naming file and line; Automation applies the due
 * commands when BeforeFrame is called ahead of a frame. The last test starts the real game binary
 * with script files and reads its output and exit status.
 */
#include "app/Automation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Harness.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/LocalAdsNetwork.h"

namespace {

using larnwick::AutomationScript;

TEST(AutomationScript, ParseErrorsNameTheFileAndTheLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"at 1 jump", "s.txt:1: unknown command 'jump'"},
      {"\n\nat x key down space", "s.txt:3: bad time 'x'"},
      {"at 2 quit\nat 1 quit", "s.txt:2: times must not go backwards"},
      {"soon key down space", "s.txt:1: a line starts with 'at' or 'frame', not 'soon'"},
      {"at 1 key down meta", "s.txt:1: unknown key 'meta'"},
      {"at 1 raise party", "s.txt:1: unknown game state 'party'"},
      {"at 1 touch begin a 1 2", "s.txt:1: touch takes begin|move|end ID X Y"},
      {"at 1 ads ready banner", "s.txt:1: ads takes ready interstitial|rewarded, complete or close"},
      {"at 1 quit now", "s.txt:1: wrong number of arguments for 'quit'"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(AutomationScript::Parse(c.text, "s.txt", error)) << c.text;
    EXPECT_EQ(error, c.expected);
  }
  std::string error;
  auto script = AutomationScript::Parse("# nothing\nframe 2 key down space  # jump\n\nat 0.5 dump A B", "s.txt", error);
  ASSERT_TRUE(script) << error;
  // Of four lines, the comment and the blank one yield nothing, and the comment behind the first
  // command is cut off. Frame and time triggers may be mixed in one script.
  ASSERT_EQ(script->commands.size(), 2u);
  EXPECT_EQ(script->commands[1].args, (std::vector<std::string>{"A", "B"}));
}

TEST(Automation, AppliesCommandsWhenDueAndStopsAtAFailingOne) {
  larnwick::testing::Harness h;
  ASSERT_TRUE(h.BootGame());
  std::string error;
  auto script = AutomationScript::Parse(
      "frame 1 key down space\nframe 2 ads ready rewarded\nframe 3 raise startGame\nframe 5 dump SceneController\n"
      "frame 6 screenshot x.png\nframe 7 dump",
      "s.txt", error);
  ASSERT_TRUE(script) << error;
  std::ostringstream out;
  larnwick::Automation automation(*script, h.world(), out);
  bool jumpSeen = false;
  for (int i = 0; i < 10; ++i) {
    // Commands go in before the frame runs, so that frame already sees the key.
    automation.BeforeFrame();
    h.Frames(1);
    // A button counts as down for a single frame, so the result is gathered over the loop instead
    // of read after it.
    jumpSeen = jumpSeen || h.input().GetButtonDown("Jump");
  }
  EXPECT_TRUE(jumpSeen);
  EXPECT_TRUE(h.ads().IsReadyAd(engine::AdType::Rewarded));
  EXPECT_EQ(h.world().activeScene().buildIndex(), 1);
  std::string printed = out.str();
  EXPECT_NE(printed.find("\"scene\":1"), std::string::npos) << printed;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << "the script stops at its failing line";
  EXPECT_TRUE(automation.failed());
  ASSERT_EQ(h.Errors().size(), 1u);
  // The error carries the script's line, 5, not the frame the command was due at, 6.
  EXPECT_EQ(h.Errors()[0].rfind("s.txt:5:", 0), 0u) << h.Errors()[0];
}

TEST(Automation, TheGameRunsAScriptAndExitsWithItsVerdict) {
  auto dir = std::filesystem::temp_directory_path() / "larnwick-app-test";
  // Clears what an interrupted run may have left, the game's data folder included.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "good.txt") << "frame 3 dump\nframe 4 quit\n";
  std::ofstream(dir / "bad.txt") << "frame 1 raise nothing\n";
  auto run = [&](const char* script) {
    // The frame limit ends the run even if the script never quits. Errors are dropped by the
    // shell, so the pipe carries standard output alone.
    std::string command = std::string(LARNWICK_GAME_BINARY) + " --headless --frames 50 --data-dir " +
                          (dir / "data").string() + " --script " + (dir / script).string() + " 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose returns a wait status; the exit code has to be extracted from it.
    int status = pclose(pipe);
    return std::pair{WEXITSTATUS(status), output};
  };
  auto [goodCode, goodOut] = run("good.txt");
  EXPECT_EQ(goodCode, 0);
  EXPECT_NE(goodOut.find("dump {\"line\":1,\"frame\":3"), std::string::npos) << goodOut;
  // The bad script must show in the exit code, so that a caller can tell it from a run that went
  // well.
  EXPECT_EQ(run("bad.txt").first, 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
