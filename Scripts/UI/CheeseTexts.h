#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
namespace engine {
template <class C>
class Schema;
}

/// The cheese hints: its children, hidden in the scene, are shown one per cheese in
/// child order, each for a few seconds before it is destroyed. Once none is left, the
/// hints stop.
class CheeseTexts : public engine::Component {
 public:
  static void Describe(engine::Schema<CheeseTexts>& s);

  /// Seconds of scaled time a hint stays up after the cheese that showed it.
  static constexpr float kHintSeconds = 3.0f;

  void OnEnable() override;
  void OnDisable() override;

  /// Shows the first child still there for a cheese; other states are ignored.
  void GameStateCheck(GameState state);

 private:
  engine::Ref<GameManager> gameManager;
};
