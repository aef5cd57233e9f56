#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;
namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine

/// An on-screen action button (zoom in, zoom out, jump, box): a click raises the
/// player state of its type through the hub.
class MobileInputButton : public engine::Component {
 public:
  /// Which action the button raises; read from scene files as its number.
  enum class ZoomButtonType : std::int32_t { buttonIn = 0, buttonOut = 1, jump = 2, box = 3 };

  static void Describe(engine::Schema<MobileInputButton>& s);

  void Awake() override;
  void Start() override;

  /// Raises the player state of `type`; a value outside the enumeration raises nothing.
  void Click();

  ZoomButtonType type = ZoomButtonType::buttonIn;

 private:
  engine::Ref<engine::Button> button;
  engine::Ref<GameManager> gameManager;
};
