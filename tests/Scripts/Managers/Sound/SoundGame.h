#pragma once

#include "Harness.h"

namespace engine {
class AudioSource;
class AudioSystem;
class EffectsSystem;
}  // namespace engine
class FxManager;
class GameManager;
class SoundManager;

namespace larnwick::testing {

/// The harness with audio (headless) and effects installed, booted on a project
/// scene holding the hub, the sound manager with its effects and music sources, and
/// the effects manager with the shipped templates; scene 0 is a bare menu, scene 1
/// a level with the rat's own audio source.
class SoundGame {
 public:
  SoundGame();

  Harness& harness() { return h; }
  engine::World& world() { return h.world(); }
  engine::AudioSystem& audio() { return *audio_; }
  engine::EffectsSystem& effects() { return *effects_; }
  GameManager& hub();
  SoundManager& sound();
  FxManager& fx();
  engine::AudioSource& effectsSource();
  engine::AudioSource& music();

 private:
  Harness h;
  engine::AudioSystem* audio_ = nullptr;
  engine::EffectsSystem* effects_ = nullptr;
};

}  // namespace larnwick::testing
