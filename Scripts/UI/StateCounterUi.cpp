#include "Scripts/UI/StateCounterUi.h"

#include <limits>
#include <string>

#include <glm/vec3.hpp>

#include "Scripts/Managers/GameManager.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

template <GameState Counted>
void StateCounterUi<Counted>::GameStateChecker(GameState state) {
  if (state != Counted) return;
  // The count stops at the largest 32-bit value instead of wrapping round.
  if (count < std::numeric_limits<std::int32_t>::max()) ++count;
  text->SetText(std::to_string(count));
  // Started beside a punch that may still run; it springs back to that punch's rest
  // scale, so quick counts never leave the icon enlarged.
  engine::TransformTweens(world().Get<engine::TweenManager>())
      .PunchScale(icon->transform(), glm::vec3(kPunch), kPunchDuration, kPunchVibrato, kPunchElasticity);
}

template class StateCounterUi<GameState::greenKey>;
template class StateCounterUi<GameState::redKey>;
template class StateCounterUi<GameState::blueKey>;
template class StateCounterUi<GameState::board>;
template class StateCounterUi<GameState::cheese>;

void GreenKeyUi::Describe(engine::Schema<GreenKeyUi>& s) { DescribeCounter(s); }
void RedKeyUi::Describe(engine::Schema<RedKeyUi>& s) { DescribeCounter(s); }
void BlueKeyUi::Describe(engine::Schema<BlueKeyUi>& s) { DescribeCounter(s); }
void BoardUi::Describe(engine::Schema<BoardUi>& s) { DescribeCounter(s); }
void CheeseUi::Describe(engine::Schema<CheeseUi>& s) { DescribeCounter(s); }

ENGINE_COMPONENT(GreenKeyUi);
ENGINE_COMPONENT(RedKeyUi);
ENGINE_COMPONENT(BlueKeyUi);
ENGINE_COMPONENT(BoardUi);
ENGINE_COMPONENT(CheeseUi);
