#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine
class SoundManager;

/// The settings button: a click plays the click sound and nothing else.
class SettingButton : public engine::Component {
 public:
  static void Describe(engine::Schema<SettingButton>& s);

  void Awake() override;

 private:
  engine::Ref<engine::Button> button;
  engine::Ref<SoundManager> soundManager;
};
