/*
 * Wires a button to a rewarded advertisement. Awake blocks the button and starts a task, which
 * unblocks it and adds the click listener once the injected SDK is initialised.
 */
#include "services/Scripts/Test/TestButtonReward.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

namespace pelko {

void TestButtonReward::Describe(engine::Schema<TestButtonReward>& s) { s.Inject(&TestButtonReward::sdk); }

void TestButtonReward::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  button->interactable = false;
  RunAsync(ArmWhenServicesAreReady());
}

engine::Task<> TestButtonReward::ArmWhenServicesAreReady() {
  co_await engine::WaitUntil([this] { return sdk->IsInitialized(); });
  button->interactable = true;
  button->onClick.AddListener(*this, [this] {
    // The callback holds a Ref and tests it, so a reward that arrives after this component is
    // destroyed is dropped.
    sdk->AdManager().ShowReward([self = engine::RefTo(*this)] {
      if (self) self->Rewarded();
    });
  });
}

void TestButtonReward::Rewarded() { world().log().Info("Reward its working"); }

ENGINE_COMPONENT(TestButtonReward);

}  // namespace pelko
