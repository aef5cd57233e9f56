#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Schema.h"

/// The relay between the sources of continuous input and what acts on it: the move
/// input of each frame and the camera drag. Sources and consumers only know the hub.
class InputManager : public engine::Component {
 public:
  static void Describe(engine::Schema<InputManager>& s) { s.Field("sensivity", &InputManager::sensivity); }

  /// Hands the move input of this frame to the subscribers, unchanged.
  void UpdatePlayerMoveChanged(glm::vec2 dir) { OnPlayerMoveChanged.Raise(dir); }
  /// Hands the camera drag of this frame to the subscribers, unchanged.
  void UpdateCameraRotateChanged(glm::vec2 dir) { OnCameraRotateChanged.Raise(dir); }

  engine::Event<glm::vec2> OnPlayerMoveChanged;
  engine::Event<glm::vec2> OnCameraRotateChanged;
  /// Set in the editor; nothing reads it.
  float sensivity = 25.0f;
};
