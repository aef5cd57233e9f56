#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/platform/Analytics.h"

/// Runs the analytics service's dependency check for its scene and keeps the app.
class FirebaseSetup : public engine::Component {
 public:
  static void Describe(engine::Schema<FirebaseSetup>&) {}

  void Start() override;
  bool hasApp() const { return app.has_value(); }

 private:
  std::optional<engine::AnalyticsApp> app;
};
