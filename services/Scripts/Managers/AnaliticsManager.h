#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Analytics.h"

namespace engine {
class Log;
}

namespace pelko {

/// The facade over the analytics service: runs its dependency check at start-up and
/// logs the game's named events. Event names: "custom_open_startDoor_1",
/// "custom_open_startDoor_2", "custom_enter_start_button".
class AnaliticsManager {
 public:
  AnaliticsManager(engine::Analytics& analytics, engine::Log& log);

  /// Starts the dependency check (without waiting for it) and announces itself.
  void Init();
  /// Logs one event of that name, with no parameters.
  void Send(const std::string& eventName);

  bool hasApp() const { return app.has_value(); }

 private:
  engine::Analytics& analytics_;
  engine::Log& log_;
  std::optional<engine::AnalyticsApp> app;
  // The analytics service outlives this facade: its continuation reaches us through this.
  std::shared_ptr<AnaliticsManager*> self_ = std::make_shared<AnaliticsManager*>(this);
};

/// The continuation both dependency checks share: the app handle on success, one
/// error line naming the status otherwise.
void ResolveAnalyticsApp(engine::Analytics& analytics, engine::Log& log, engine::DependencyStatus status,
                         std::optional<engine::AnalyticsApp>& app);

}  // namespace pelko
