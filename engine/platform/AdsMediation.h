#pragma once

#include <functional>

#include "engine/platform/AdsManager.h"

namespace engine {

/// The ads mediation service: builds the manager and delivers its reports.
class AdsMediation {
 public:
  virtual ~AdsMediation() = default;

  /// Builds the manager (owned by the service, valid as long as it lives); the
  /// listener hears the end of the network's start-up later, from Tick.
  virtual AdsManager& BuildManager(std::function<void(bool success)> onInitialized) = 0;
  /// Advances loading and showing by real seconds and delivers queued reports on the
  /// calling (main) thread; called once a frame.
  virtual void Tick(float unscaledDt) = 0;
};

}  // namespace engine
