/*
 * Checks that posted callbacks wait for Deliver and run in posting order, and that one failing
 * does not stop those behind it.
 */
#include "engine/platform/ReportQueue.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(ReportQueue, DeliversInOrderAndLeavesLaterReportsForTheNextCall) {
  Log log;
  ReportQueue queue(log);
  std::vector<int> heard;
  queue.Post("first", [&] {
    heard.push_back(1);
    // Posted during delivery, so it must wait for the next call; otherwise a report that reposts
    // itself could keep Deliver running forever.
    queue.Post("posted while delivering", [&] { heard.push_back(3); });
  });
  queue.Post("second", [&] { heard.push_back(2); });
  EXPECT_TRUE(heard.empty());
  queue.Deliver();
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(queue.pending(), 1u);
  queue.Deliver();
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.pending(), 0u);
}

TEST(ReportQueue, AFailingReportIsLoggedAndTheRestRun) {
  Log log;
  LogCapture capture(log);
  ReportQueue queue(log);
  int ran = 0;
  queue.Post("the start-up listener", [] { throw std::logic_error("no facade"); });
  // An int carries no what() text, so the log falls back to "unknown exception".
  queue.Post("an odd report", [] { throw 42; });
  queue.Post("the last report", [&] { ++ran; });
  queue.Deliver();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{"Unhandled failure in the start-up listener: no facade",
                                      "Unhandled failure in an odd report: unknown exception"}));
}

}  // namespace
}  // namespace engine
