#pragma once

#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "engine/platform/ReportQueue.h"

namespace engine {

class Log;

/// Analytics for tests: remembers the events and answers the dependency check with a
/// status the test chooses.
class RecordingAnalytics : public Analytics {
 public:
  /// `log` hears failures of continuations and must outlive this object.
  explicit RecordingAnalytics(Log& log) : reports_(log) {}

  /// Counted; the continuation hears, at the next Tick, the status set when the check began.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
  AnalyticsApp DefaultApp() override { return AnalyticsApp{"recording"}; }
  void LogEvent(const std::string& name) override { events_.push_back(name); }
  void Tick() override { reports_.Deliver(); }

  /// The status of checks begun from now on; Available until set.
  void SetStatus(DependencyStatus status) { status_ = status; }
  DependencyStatus status() const { return status_; }
  /// Event names in the order they were logged.
  const std::vector<std::string>& events() const { return events_; }
  int checks() const { return checks_; }

 private:
  ReportQueue reports_;
  DependencyStatus status_ = DependencyStatus::Available;
  std::vector<std::string> events_;
  int checks_ = 0;
};

}  // namespace engine
