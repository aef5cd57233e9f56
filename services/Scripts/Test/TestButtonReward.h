#pragma once

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
}

namespace pelko {

class PelkoSdk;

/// A developer button that shows a rewarded advertisement once the services are
/// ready, and logs when its reward comes.
class TestButtonReward : public engine::Component {
 public:
  static void Describe(engine::Schema<TestButtonReward>& s);

  void Awake() override;

 private:
  engine::Task<> ArmWhenServicesAreReady();
  void Rewarded();

  engine::Ref<PelkoSdk> sdk;
  engine::Ref<engine::Button> button;
};

}  // namespace pelko
