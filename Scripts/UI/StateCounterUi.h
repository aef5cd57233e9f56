#pragma once

#include <cstdint>

#include "Scripts/UI/UiGameStateChecker.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// A HUD counter: counts the broadcasts of one game state since its scene was loaded,
/// shows the count and punches its icon on each. The five counters below differ only
/// in the state they count.
template <GameState Counted>
class StateCounterUi : public UiGameStateChecker {
 public:
  /// The icon's punch: the scale is pushed up to this much above its rest scale on
  /// every axis and springs back.
  static constexpr float kPunch = 1.1f;
  static constexpr float kPunchDuration = 0.25f;
  static constexpr int kPunchVibrato = 10;
  static constexpr float kPunchElasticity = 1.0f;

  void GameStateChecker(GameState state) override;

  /// Shows the count; until the first count it keeps the text the scene gave it.
  engine::Ref<engine::Label> text;
  /// Punched on each count.
  engine::Ref<engine::Image> icon;
  /// Broadcasts of the counted state heard since the object was created; never saved.
  std::int32_t count = 0;

 protected:
  StateCounterUi() = default;

  template <class C>
  static void DescribeCounter(engine::Schema<C>& s) {
    DescribeChecker(s);
    s.Field("text", &StateCounterUi::text).Field("icon", &StateCounterUi::icon);
  }
};

extern template class StateCounterUi<GameState::greenKey>;
extern template class StateCounterUi<GameState::redKey>;
extern template class StateCounterUi<GameState::blueKey>;
extern template class StateCounterUi<GameState::board>;
extern template class StateCounterUi<GameState::cheese>;

/// Counts green keys.
class GreenKeyUi final : public StateCounterUi<GameState::greenKey> {
 public:
  static void Describe(engine::Schema<GreenKeyUi>& s);
};

/// Counts red keys.
class RedKeyUi final : public StateCounterUi<GameState::redKey> {
 public:
  static void Describe(engine::Schema<RedKeyUi>& s);
};

/// Counts blue keys.
class BlueKeyUi final : public StateCounterUi<GameState::blueKey> {
 public:
  static void Describe(engine::Schema<BlueKeyUi>& s);
};

/// Counts planks.
class BoardUi final : public StateCounterUi<GameState::board> {
 public:
  static void Describe(engine::Schema<BoardUi>& s);
};

/// Counts cheese.
class CheeseUi final : public StateCounterUi<GameState::cheese> {
 public:
  static void Describe(engine::Schema<CheeseUi>& s);
};
