/*
 * Polls the keyboard axes each frame and reads the joystick only when both are zero.
 */
#include "Scripts/UI/Input/MoveInputHandler.h"

#include <glm/geometric.hpp>

#include "Scripts/Managers/InputManager.h"
#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"

void MoveInputHandler::Describe(engine::Schema<MoveInputHandler>& s) {
  s.Field("joystick", &MoveInputHandler::joystick)
      .Field("tutorialMovePC", &MoveInputHandler::tutorialMovePC)
      .Inject(&MoveInputHandler::inputManager);
}

void MoveInputHandler::Awake() { tutorialMovePC->SetActive(false); }

void MoveInputHandler::Update() {
  const engine::Input& input = world().Get<engine::Input>();
  const glm::vec2 keys(input.GetAxis(kHorizontalAxis), input.GetAxis(kVerticalAxis));
  // The length test catches either axis in either direction: (-1, 0) has length 1. The vector is
  // passed on unnormalised, so (1, 1) goes out with length about 1.41.
  if (glm::length(keys) > 0.0f) {
    inputManager->UpdatePlayerMoveChanged(keys);
    if (tutorialMovePC->activeSelf()) tutorialMovePC->SetActive(false);
    // Without this return the joystick's vector would be sent after the keys' in the same frame.
    return;
  }
  // Raised even when zero, so the character stops in the frame the stick is let go.
  inputManager->UpdatePlayerMoveChanged(joystick->Direction());
}

ENGINE_COMPONENT(MoveInputHandler);
