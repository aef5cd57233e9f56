#pragma once

#include <functional>
#include <string>

#include "engine/platform/DependencyStatus.h"

namespace engine {

/// The analytics service's default application handle.
struct AnalyticsApp {
  std::string name;
};

/// The analytics service the game reports to. Everything runs on the main thread.
class Analytics {
 public:
  virtual ~Analytics() = default;

  /// Starts the check; the continuation runs later on the main thread, from Tick.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  virtual AnalyticsApp DefaultApp() = 0;
  /// Records one event without parameters.
  virtual void LogEvent(const std::string& name) = 0;
  /// Delivers the continuations that are due; called once a frame.
  virtual void Tick() = 0;
};

}  // namespace engine
