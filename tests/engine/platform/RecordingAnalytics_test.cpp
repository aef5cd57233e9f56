/*
 * Checks the in-memory analytics double: events are kept in call order, and dependency answers
 * wait for Tick. Checks are counted when asked, before their continuations run, and a continuation
 * that throws ends up in the log.
 */
#include "engine/platform/RecordingAnalytics.h"

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(RecordingAnalytics, RecordsEventsInOrder) {
  Log log;
  RecordingAnalytics analytics(log);
  analytics.LogEvent("start");
  analytics.LogEvent("door");
  // The repeated name shows that duplicates are kept.
  analytics.LogEvent("start");
  EXPECT_EQ(analytics.events(), (std::vector<std::string>{"start", "door", "start"}));
}

TEST(RecordingAnalytics, ChecksAreCountedAndAnswerTheChosenStatusAtTheNextTick) {
  Log log;
  RecordingAnalytics analytics(log);
  std::vector<DependencyStatus> heard;
  analytics.SetStatus(DependencyStatus::UnavailableUpdateRequired);
  analytics.CheckAndFixDependencies([&](DependencyStatus status) { heard.push_back(status); });
  // Changed before the Tick, yet the first check must still answer UnavailableUpdateRequired: the
  // status is fixed when the check is asked, not when it is delivered.
  analytics.SetStatus(DependencyStatus::Available);
  analytics.CheckAndFixDependencies([&](DependencyStatus status) { heard.push_back(status); });
  EXPECT_EQ(analytics.checks(), 2);
  EXPECT_TRUE(heard.empty());
  analytics.Tick();
  EXPECT_EQ(heard, (std::vector<DependencyStatus>{DependencyStatus::UnavailableUpdateRequired,
                                                  DependencyStatus::Available}));
  EXPECT_EQ(static_cast<int>(DependencyStatus::Available), 0) << "0 means success";
  EXPECT_EQ(DependencyStatusName(heard[0]), "UnavailableUpdateRequired");
}

TEST(RecordingAnalytics, AContinuationThatThrowsIsLogged) {
  Log log;
  LogCapture capture(log);
  RecordingAnalytics analytics(log);
  // The exception must not escape Tick; its text is appended to the logged message.
  analytics.CheckAndFixDependencies([](DependencyStatus) { throw std::runtime_error("no app"); });
  analytics.Tick();
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "Unhandled failure in the analytics dependency check's continuation: no app"}));
}

}  // namespace
}  // namespace engine
