/*
 * Drives LocalAnalytics against a file in a fresh folder and reads the result back from disk.
 * Dependency answers are held until Tick, whereas events are expected in the file straight after
 * LogEvent, with no Tick between. A LogCapture on the shared Log shows whether writing reported an
 * error.
 */
#include "engine/platform/LocalAnalytics.h"

#include <chrono>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "TestFolder.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

std::int64_t UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(LocalAnalytics, TheDependencyCheckReportsAvailableAtTheNextTick) {
  Log log;
  LocalAnalytics analytics(test::FreshFolder() / "analytics.jsonl", log);
  // An empty optional tells "not called yet" apart from a reported status.
  std::optional<DependencyStatus> heard;
  analytics.CheckAndFixDependencies([&](DependencyStatus status) { heard = status; });
  EXPECT_FALSE(heard);
  analytics.Tick();
  EXPECT_EQ(heard, DependencyStatus::Available);
  EXPECT_EQ(analytics.DefaultApp().name, "default");
}

TEST(LocalAnalytics, EachEventIsOneJsonLineWithItsTime) {
  Log log;
  LogCapture capture(log);
  // "new folder" does not exist yet, so the events land only if missing parent folders are
  // created.
  std::filesystem::path file = test::FreshFolder() / "new folder" / "analytics.jsonl";
  LocalAnalytics analytics(file, log);
  // The bounds are inclusive because the clock reads and the stamps often share one whole second.
  std::int64_t before = UnixSeconds();
  analytics.LogEvent("level_start");
  analytics.LogEvent("door \"7\" opened");
  std::int64_t after = UnixSeconds();

  std::istringstream lines(test::ReadText(file));
  std::vector<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    JsonParseResult parsed = ParseJson(line);
    ASSERT_TRUE(parsed.ok()) << line;
    ASSERT_EQ(parsed.value->size(), 2u) << line;
    names.push_back(parsed.value->Find("event")->AsString());
    std::int64_t time = parsed.value->Find("time")->AsInt();
    EXPECT_GE(time, before);
    EXPECT_LE(time, after);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"level_start", "door \"7\" opened"}));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(LocalAnalytics, AFailedWriteLogsOneErrorNamingTheFile) {
  Log log;
  LogCapture capture(log);
  std::filesystem::path folder = test::FreshFolder();
  // A plain file in the folder's place makes the write fail without relying on permissions.
  test::WriteText(folder / "blocked", "a file where the folder should be");
  std::filesystem::path file = folder / "blocked" / "analytics.jsonl";
  LocalAnalytics analytics(file, log);
  analytics.LogEvent("level_start");
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find(file.string()), std::string::npos);
}

}  // namespace
}  // namespace engine
