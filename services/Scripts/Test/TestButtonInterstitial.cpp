/*
 * Wires a button to an interstitial. Awake takes the button from its own object and starts a task,
 * which adds the click listener only after the injected SDK reports that it is initialised.
 */
#include "services/Scripts/Test/TestButtonInterstitial.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "services/Scripts/Managers/AdManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

namespace pelko {

void TestButtonInterstitial::Describe(engine::Schema<TestButtonInterstitial>& s) {
  s.Inject(&TestButtonInterstitial::sdk);
}

void TestButtonInterstitial::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  RunAsync(ArmWhenServicesAreReady());
}

engine::Task<> TestButtonInterstitial::ArmWhenServicesAreReady() {
  co_await engine::WaitUntil([this] { return sdk->IsInitialized(); });
  // AdManager() throws while its manager does not exist, hence the wait above.
  button->onClick.AddListener(*this, [this] { sdk->AdManager().ShowInterstitial(); });
}

ENGINE_COMPONENT(TestButtonInterstitial);

}  // namespace pelko
