/*
 * Translates clicks on its Button into player states. Awake finds the Button and has to run before
 * Start, which adds the click listener through that reference.
 */
#include "Scripts/UI/Input/MobileInputButton.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

void MobileInputButton::Describe(engine::Schema<MobileInputButton>& s) {
  s.Field("type", &MobileInputButton::type).Inject(&MobileInputButton::gameManager);
}

void MobileInputButton::Awake() { button = gameObject().GetComponent<engine::Button>(); }

void MobileInputButton::Start() {
  // This listener is added without an owner, so it holds a Ref and does nothing once the component
  // is gone.
  button->onClick.AddListener([self = engine::RefTo(*this)] {
    if (MobileInputButton* live = self.Get()) live->Click();
  });
}

void MobileInputButton::Click() {
  // The type is read at each click, so a change at run time applies from the next one.
  switch (type) {
    case ZoomButtonType::buttonIn:
      gameManager->UpdatePlayerState(PlayerState::zoomIn);
      break;
    case ZoomButtonType::buttonOut:
      gameManager->UpdatePlayerState(PlayerState::zoomOut);
      break;
    case ZoomButtonType::jump:
      gameManager->UpdatePlayerState(PlayerState::jump);
      break;
    case ZoomButtonType::box:
      gameManager->UpdatePlayerState(PlayerState::boxSwitch);
      break;
    default:
      break;
  }
}

ENGINE_COMPONENT(MobileInputButton);
