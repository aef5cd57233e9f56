#pragma once

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Schema.h"

class GameManager;

/// Base of the HUD counters: while enabled it hands every broadcast game state to the
/// derived class's GameStateChecker. The derived class only reacts; it has no engine
/// callbacks of its own.
class UiGameStateChecker : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  /// Hears every broadcast game state; empty here.
  virtual void GameStateChecker(GameState state);

 protected:
  UiGameStateChecker() = default;

  /// Adds the base's injected hub to a derived class's schema (GameManager must be
  /// complete where this is used).
  template <class C>
  static void DescribeChecker(engine::Schema<C>& s) {
    s.Inject(&UiGameStateChecker::gameManager);
  }

 private:
  engine::Ref<GameManager> gameManager;
};
