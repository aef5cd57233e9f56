#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine
class GameManager;

/// The continue button: time runs again and the game resumes.
class ButtonContinue : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonContinue>& s);

  void Start() override;

 private:
  void OnClick();

  engine::Ref<engine::Button> button;
  engine::Ref<GameManager> gameManager;
};
