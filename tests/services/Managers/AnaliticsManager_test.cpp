/*
 * Checks start-up and event sending of the analytics manager, and the start-up of the leaderboard
 * manager, using a recording backend and a captured log. Init only begins the dependency check;
 * the backend's Tick finishes it. The tests therefore look at state on both sides of that Tick.
 */
#include "services/Scripts/Managers/AnaliticsManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/RecordingAnalytics.h"
#include "services/Scripts/Managers/LeaderboardManager.h"

namespace {

TEST(AnaliticsManager, AnnouncesAtOnceAndHandsEventsOnBeforeTheCheckEnds) {
  engine::Log log;
  engine::LogCapture capture(log);
  engine::RecordingAnalytics analytics(log);
  pelko::AnaliticsManager manager(analytics, log);
  manager.Init();
  manager.Send("custom_enter_start_button");
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Analitics Manager"}));
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{"custom_enter_start_button"}));
  EXPECT_FALSE(manager.hasApp());
  analytics.Tick();
  EXPECT_TRUE(manager.hasApp());
}

TEST(AnaliticsManager, AFailedCheckLogsOneErrorNamingTheStatusAndEventsStillGo) {
  engine::Log log;
  engine::LogCapture capture(log);
  engine::RecordingAnalytics analytics(log);
  // The status is set before Init, so the check already meets it.
  analytics.SetStatus(engine::DependencyStatus::UnavailableMissing);
  pelko::AnaliticsManager manager(analytics, log);
  manager.Init();
  analytics.Tick();
  // Filtered by level, because the announcement from Init is in the same log.
  EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
            (std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableMissing"}));
  EXPECT_FALSE(manager.hasApp());
  manager.Send("custom_open_startDoor_1");
  EXPECT_EQ(analytics.events().size(), 1u);
}

TEST(LeaderboardManager, AnnouncesItselfAndRecordsNoScore) {
  engine::Log log;
  engine::LogCapture capture(log);
  pelko::LeaderboardManager leaderboard(log);
  leaderboard.Init();
  leaderboard.NewScore("any", 10);
  // The list is the whole log, so NewScore must add no line.
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"Leaderboard Manager init"}));
}

}  // namespace
