#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine
namespace pelko {
class PelkoSdk;
}
class GameManager;

/// The retry button of a lost level: time runs again, the game goes back to the main
/// menu, and an interstitial shows if one is ready.
class ButtonRetry : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonRetry>& s);

  void Start() override;

 private:
  void OnClick();

  engine::Ref<engine::Button> button;
  engine::Ref<GameManager> gameManager;
  engine::Ref<pelko::PelkoSdk> sdk;
};
