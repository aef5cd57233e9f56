/*
 * Activates and deactivates whole scene objects once, in Awake, through the three references that
 * Describe exposes as fields. The code tests no platform and never switches the objects again, so
 * a later change has to come from elsewhere.
 */
#include "Scripts/Managers/InputHandlerManager.h"

#include "Scripts/UI/Input/FixedTouchField.h"
#include "Scripts/UI/Input/MobileController.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"

void InputHandlerManager::Describe(engine::Schema<InputHandlerManager>& s) {
  s.Field("inputHandlerMobile", &InputHandlerManager::inputHandlerMobile)
      .Field("inputHandlerPC", &InputHandlerManager::inputHandlerPC)
      .Field("mobileController", &InputHandlerManager::mobileController);
}

void InputHandlerManager::Awake() {
  // A missing reference throws here: the steps before it stay done.
  inputHandlerMobile->gameObject().SetActive(true);
  inputHandlerPC->gameObject().SetActive(false);
  mobileController->gameObject().SetActive(true);
}

ENGINE_COMPONENT(InputHandlerManager);
