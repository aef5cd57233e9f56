#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}

/// The options panel: hidden when created; whatever opens it is scene wiring.
class Options : public engine::Component {
 public:
  static void Describe(engine::Schema<Options>& s);

  void Awake() override;

 private:
  engine::Ref<engine::SceneObject> ui;
};
