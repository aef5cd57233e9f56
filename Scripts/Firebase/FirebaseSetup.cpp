/*
 * Starts the dependency check and lets its callback fill app through ResolveAnalyticsApp; the
 * callback tests its reference first, since this component may be gone by then.
 */
#include "Scripts/Firebase/FirebaseSetup.h"

#include "engine/core/World.h"
#include "services/Scripts/Managers/AnaliticsManager.h"

void FirebaseSetup::Start() {
  engine::Analytics& analytics = world().Get<engine::Analytics>();
  analytics.CheckAndFixDependencies([self = engine::RefTo(*this), &analytics](engine::DependencyStatus status) {
    if (self) pelko::ResolveAnalyticsApp(analytics, self->world().log(), status, self->app);
  });
}

ENGINE_COMPONENT(FirebaseSetup);
