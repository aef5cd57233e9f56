#pragma once

#include "engine/core/Component.h"
#include "engine/core/Schema.h"
#include "engine/core/Task.h"

namespace engine {
class Button;
}

namespace pelko {

class PelkoSdk;

/// A developer button that shows an interstitial once the services are ready.
class TestButtonInterstitial : public engine::Component {
 public:
  static void Describe(engine::Schema<TestButtonInterstitial>& s);

  void Awake() override;

 private:
  engine::Task<> ArmWhenServicesAreReady();

  engine::Ref<PelkoSdk> sdk;
  engine::Ref<engine::Button> button;
};

}  // namespace pelko
