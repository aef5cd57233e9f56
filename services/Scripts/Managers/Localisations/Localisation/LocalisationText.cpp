/*
 * Fills the label on its own object once, after the services report ready. Start only launches the
 * task, so the label keeps its authored text until then.
 */
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/LegacyLabel.h"
#include "services/Scripts/Managers/Localisations/Localisation/LocalisationManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

namespace pelko {

void LocalisationText::Describe(engine::Schema<LocalisationText>& s) {
  s.Field("_key", &LocalisationText::_key).Inject(&LocalisationText::sdk);
}

void LocalisationText::Start() { RunAsync(FillWhenServicesAreReady()); }

engine::Task<> LocalisationText::FillWhenServicesAreReady() {
  // Asking for the localisation manager before it has been created throws, hence the wait.
  co_await engine::WaitUntil([this] { return sdk->IsInitialized(); });
  // Label takes precedence and only one of the two is filled; with neither present the key is not
  // looked up, so an unknown key goes unnoticed.
  if (auto label = gameObject().GetComponent<engine::Label>()) {
    label->SetText(sdk->LocalisationManager().GetText(_key));
  } else if (auto legacy = gameObject().GetComponent<engine::LegacyLabel>()) {
    legacy->SetText(sdk->LocalisationManager().GetText(_key));
  }
}

ENGINE_COMPONENT(LocalisationText);

}  // namespace pelko
