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

/// A developer button that erases every saved key. It hides itself when created, so
/// it only works in a build whose scene shows it again.
class ButtonDeleteData : public engine::Component {
 public:
  static void Describe(engine::Schema<ButtonDeleteData>& s);

  void Awake() override;
  void Start() override;

 private:
  engine::Ref<pelko::PelkoSdk> sdk;
  engine::Ref<engine::Button> button;
};
