#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class FixedTouchField;
class MobileController;
namespace engine {
template <class C>
class Schema;
}

/// Picks the touch-driven input when its scene starts, on every device: the mobile
/// drag area and the on-screen controls on, the desktop drag area off.
class InputHandlerManager : public engine::Component {
 public:
  static void Describe(engine::Schema<InputHandlerManager>& s);

  void Awake() override;

 private:
  engine::Ref<FixedTouchField> inputHandlerMobile;
  engine::Ref<FixedTouchField> inputHandlerPC;
  engine::Ref<MobileController> mobileController;
};
