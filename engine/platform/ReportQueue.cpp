/*
 * Holds posted callbacks in arrival order and runs them in batches, turning exceptions into log
 * lines.
 */
#include "engine/platform/ReportQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void ReportQueue::Post(std::string what, std::function<void()> report) {
  reports_.push_back({std::move(what), std::move(report)});
}

void ReportQueue::Deliver() {
  // The count is fixed up front, so a report that posts another cannot prolong this pass; the
  // empty check covers a report that itself calls Deliver.
  for (std::size_t due = reports_.size(); due > 0 && !reports_.empty(); --due) {
    Report report = std::move(reports_.front());
    reports_.pop_front();
    if (!report.run) continue;
    try {
      report.run();
    } catch (const std::exception& failure) {
      log_.Error("Unhandled failure in " + report.what + ": " + failure.what());
    } catch (...) {
      log_.Error("Unhandled failure in " + report.what + ": unknown exception");
    }
  }
}

}  // namespace engine
