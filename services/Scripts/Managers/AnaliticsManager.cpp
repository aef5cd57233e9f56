/*
 * Forwards named events to the analytics service and runs its dependency check, whose status
 * either fills the app handle or logs an error. Send does not look at that handle, so events are
 * passed on whatever the check's result.
 */
#include "services/Scripts/Managers/AnaliticsManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DependencyStatus.h"

namespace pelko {

void ResolveAnalyticsApp(engine::Analytics& analytics, engine::Log& log, engine::DependencyStatus status,
                         std::optional<engine::AnalyticsApp>& app) {
  if (status == engine::DependencyStatus::Available) {
    app = analytics.DefaultApp();
  } else {
    log.Error("Could not resolve all Firebase dependencies: " + std::string(engine::DependencyStatusName(status)));
  }
}

AnaliticsManager::AnaliticsManager(engine::Analytics& analytics, engine::Log& log)
    : analytics_(analytics), log_(log) {}

void AnaliticsManager::Init() {
  // The weak capture makes a status that arrives after the manager's destruction a no-op.
  analytics_.CheckAndFixDependencies([self = std::weak_ptr<AnaliticsManager*>(self_)](engine::DependencyStatus status) {
    if (auto alive = self.lock()) {
      AnaliticsManager& manager = **alive;
      ResolveAnalyticsApp(manager.analytics_, manager.log_, status, manager.app);
    }
  });
  log_.Info("Analitics Manager");
}

void AnaliticsManager::Send(const std::string& eventName) { analytics_.LogEvent(eventName); }

}  // namespace pelko
