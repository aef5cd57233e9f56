#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class C>
class Schema;
}

/// Keeps its own object facing a target every frame (the camera's light).
class CameraLight : public engine::Component {
 public:
  static void Describe(engine::Schema<CameraLight>& s);

  void Update() override;

  /// What its object keeps facing; without one nothing happens.
  engine::Ref<engine::Transform> target;
};
