#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}
class SoundManager;

/// A click sound for any control whose click list, set in a scene, names PlaySound.
class ClickSound : public engine::Component {
 public:
  static void Describe(engine::Schema<ClickSound>& s);

  /// Plays the click at volume 1 and a random pitch, as the settings button does.
  void PlaySound();

 private:
  engine::Ref<SoundManager> soundManager;
};
