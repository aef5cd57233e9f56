#include "Scripts/UI/MainMenu/ButtonStart.h"

#include "Scripts/Managers/GameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/Scripts/Managers/AnaliticsManager.h"
#include "services/Scripts/Managers/PelkoSdk.h"

void ButtonStart::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OnClick(); });
  AnimateArrow();
}

void ButtonStart::OnClick() {
  gameManager->UpdateGameState(GameState::startGame);
  sdk->AnaliticsManager().Send("custom_enter_start_button");
}

void ButtonStart::AnimateArrow() {
  engine::Transform& target = *arrow;
  // A UI arrow may not be laid out yet while its scene is being created: its local x
  // is only right once its layout has been applied.
  if (auto layout = target.gameObject().GetComponent<engine::RectTransform>()) layout->Sync();
  // Never stopped here: the tween belongs to the arrow and ends with its scene.
  engine::TransformTweens(world().Get<engine::TweenManager>())
      .MoveLocalX(target, target.localPosition().x + kArrowTravel, kArrowLegSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void ButtonStart::Describe(engine::Schema<ButtonStart>& s) {
  s.Field("arrow", &ButtonStart::arrow).Inject(&ButtonStart::gameManager).Inject(&ButtonStart::sdk);
}

ENGINE_COMPONENT(ButtonStart);
