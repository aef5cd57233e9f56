#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

class GameManager;
namespace engine {
class CameraComponent;
class Image;
class Label;
class Sprite;
class Transform;
template <class C>
class Schema;
}  // namespace engine

/// The collect pop: on each collected item a small panel shows the item's sprite and
/// "+amount", grows, rises, shrinks and hides. Its own object always faces the main
/// camera, so it suits a world-space canvas.
class CollectUiEffect : public engine::Component {
 public:
  static void Describe(engine::Schema<CollectUiEffect>& s);

  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.25f;
  /// Where the pop rises to, in its parent's local units.
  static constexpr float kRiseHeight = 50.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// Restarts the pop with this item's sprite and amount.
  void TookCollectCheck(std::int32_t amount, std::shared_ptr<const engine::Sprite> sprite);

 private:
  void ShrinkAndHide();

  engine::Ref<engine::Transform> ui;
  engine::Ref<engine::Image> popImage;
  engine::Ref<engine::Label> text;
  engine::Ref<GameManager> gameManager;
  engine::TweenHandle twScale;
  engine::TweenHandle twMove;
  engine::Ref<engine::CameraComponent> camMain;
};
