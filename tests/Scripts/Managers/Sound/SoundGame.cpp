#include "SoundGame.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Scripts/Managers/FxManager.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/fx/EffectsSystem.h"

namespace larnwick::testing {

namespace {

template <class T>
T& Find(engine::World& world, const char* name) {
  engine::SceneObject* object = world.FindObject(name);
  if (!object) throw std::logic_error(std::string("no object ") + name);
  return *object->GetComponent<T>();
}

}  // namespace

SoundGame::SoundGame() {
  // The harness runs the game's sound and effects headless.
  audio_ = &h.world().Get<engine::AudioSystem>();
  effects_ = &h.world().Get<engine::EffectsSystem>();
  const std::filesystem::path data = SOUND_TEST_DATA;
  EXPECT_TRUE(h.Boot(data / "project.json", {data / "menu.json", data / "level.json"}));
  h.Frames(3);
}

GameManager& SoundGame::hub() { return Find<GameManager>(h.world(), "GameManager"); }
SoundManager& SoundGame::sound() { return Find<SoundManager>(h.world(), "SoundManager"); }
FxManager& SoundGame::fx() { return Find<FxManager>(h.world(), "FxManager"); }
engine::AudioSource& SoundGame::effectsSource() { return Find<engine::AudioSource>(h.world(), "Effects"); }
engine::AudioSource& SoundGame::music() { return Find<engine::AudioSource>(h.world(), "Music"); }

}  // namespace larnwick::testing
