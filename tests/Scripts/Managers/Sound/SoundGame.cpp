/*
 * Boots a headless game from the sound test data and fetches its managers and audio sources by
 * object name for the sound and effects tests. Three frames run in the constructor, so a test
 * starts with the menu scene already under way.
 */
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

SoundGame::SoundGame() {
  // The harness runs the game's sound and effects headless.
  audio_ = &h.world().Get<engine::AudioSystem>();
  effects_ = &h.world().Get<engine::EffectsSystem>();
  const std::filesystem::path data = SOUND_TEST_DATA;
  // The order of the scene files sets their build indexes: the menu is 0 and the level 1.
  EXPECT_TRUE(h.Boot(data / "project.json", {data / "menu.json", data / "level.json"}));
  h.Frames(3);
}

GameManager& SoundGame::hub() { return h.Get<GameManager>("GameManager"); }
SoundManager& SoundGame::sound() { return h.Get<SoundManager>("SoundManager"); }
FxManager& SoundGame::fx() { return h.Get<FxManager>("FxManager"); }
engine::AudioSource& SoundGame::effectsSource() { return h.Get<engine::AudioSource>("Effects"); }
engine::AudioSource& SoundGame::music() { return h.Get<engine::AudioSource>("Music"); }

}  // namespace larnwick::testing
