#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class Log;

/// Reports of a platform service (an ad finished, a check ended) waiting to run on
/// the main thread at the service's next per-frame step.
class ReportQueue {
 public:
  /// `log` hears failures of the reports and must outlive the queue.
  explicit ReportQueue(Log& log) : log_(log) {}

  /// Queues `report`; `what` names it in the error logged if it throws.
  void Post(std::string what, std::function<void()> report);
  /// Runs, in order, the reports queued before this call; those queued while they run
  /// wait for the next call. A report that throws is logged at error level
  /// ("Unhandled failure in <what>: <message>") and the others still run.
  void Deliver();

  std::size_t pending() const { return reports_.size(); }

 private:
  struct Report {
    std::string what;
    std::function<void()> run;
  };

  Log& log_;
  std::deque<Report> reports_;
};

}  // namespace engine
