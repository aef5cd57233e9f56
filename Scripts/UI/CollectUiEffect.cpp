/*
 * Plays a short pop for each pickup the hub announces while this component is enabled.
 * TookCollectCheck resets the panel and starts growing and raising it together; the end of the
 * rise calls ShrinkAndHide, and the end of that shrink deactivates the panel. twScale and twMove
 * keep the running tweens within reach, so a new pickup can cancel them and start over.
 */
#include "Scripts/UI/CollectUiEffect.h"

#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "Scripts/Managers/GameManager.h"
#include "engine/camera/CameraComponent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void CollectUiEffect::Describe(engine::Schema<CollectUiEffect>& s) {
  s.Field("ui", &CollectUiEffect::ui)
      .Field("popImage", &CollectUiEffect::popImage)
      .Field("text", &CollectUiEffect::text)
      .Inject(&CollectUiEffect::gameManager);
}

void CollectUiEffect::Awake() {
  ui->SetLocalScale(glm::vec3(0.0f));
  ui->gameObject().SetActive(false);
  camMain = engine::CameraComponent::Main(world());
}

void CollectUiEffect::OnEnable() {
  gameManager->OnTookCollectableObject.Subscribe(this, &CollectUiEffect::TookCollectCheck);
}

void CollectUiEffect::OnDisable() {
  // The hub may already be gone when this component is disabled, so the reference is tested first.
  if (GameManager* hub = gameManager.Get()) {
    hub->OnTookCollectableObject.Unsubscribe(this, &CollectUiEffect::TookCollectCheck);
  }
}

void CollectUiEffect::Update() {
  // With no main camera when the pop was created there is nothing to face; the pop
  // keeps its pose rather than failing every frame.
  if (!camMain) return;
  transform().LookAt(camMain->transform().position(), glm::vec3(0.0f, 1.0f, 0.0f));
}

void CollectUiEffect::TookCollectCheck(std::int32_t amount, std::shared_ptr<const engine::Sprite> sprite) {
  // Killed without completing, so the earlier pop's shrink and hide never run.
  twMove.Kill();
  twScale.Kill();
  ui->gameObject().SetActive(true);
  // A cancelled pop can leave the panel partly grown and partly risen, so scale and position both
  // start again from zero.
  ui->SetLocalScale(glm::vec3(0.0f));
  ui->SetLocalPosition(glm::vec3(0.0f));
  popImage->sprite = std::move(sprite);
  text->SetText("+" + std::to_string(amount));
  engine::TransformTweens tweens(world().Get<engine::TweenManager>());
  // Both tweens start now: the panel is full size at 0.25 s, keeps rising until 1 s, and is hidden
  // after the shrink at about 1.25 s.
  twScale = tweens.Scale(*ui, glm::vec3(1.0f), kGrowSeconds).SetEase(engine::Ease::OutBack);
  twMove = tweens.MoveLocal(*ui, glm::vec3(0.0f, kRiseHeight, 0.0f), kRiseSeconds)
               .OnComplete([self = engine::RefTo(*this)] {
                 if (self) self->ShrinkAndHide();
               });
}

void CollectUiEffect::ShrinkAndHide() {
  engine::TransformTweens tweens(world().Get<engine::TweenManager>());
  // Overwriting twScale loses nothing, as the grow tween ended well before the rise did. Storing
  // the shrink here lets a pickup during it cancel the hide as well.
  twScale = tweens.Scale(*ui, glm::vec3(0.0f), kShrinkSeconds)
                .SetEase(engine::Ease::InBack)
                .OnComplete([self = engine::RefTo(*this)] {
                  if (self) self->ui->gameObject().SetActive(false);
                });
}

ENGINE_COMPONENT(CollectUiEffect);
