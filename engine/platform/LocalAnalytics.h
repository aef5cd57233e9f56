#pragma once

#include <filesystem>

#include "engine/platform/Analytics.h"
#include "engine/platform/ReportQueue.h"

namespace engine {

class Log;

/// Analytics kept on the device: every event is one JSON line
/// {"event":"<name>","time":<unix seconds>} appended to a file.
class LocalAnalytics : public Analytics {
 public:
  /// Events go to `file` (its folder is created on the first event). `log` hears
  /// write failures and must outlive this object.
  LocalAnalytics(std::filesystem::path file, Log& log);

  /// Always Available, delivered at the next Tick.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
  AnalyticsApp DefaultApp() override { return AnalyticsApp{"default"}; }
  /// Appends the event's line; a failed write logs one error naming the file.
  void LogEvent(const std::string& name) override;
  void Tick() override { reports_.Deliver(); }

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  Log& log_;
  ReportQueue reports_;
};

}  // namespace engine
