/*
 * Checks which clip, volume, pitch and loop setting the sound manager gives to its audio sources,
 * and how menu music starts, fades and stops as game states are raised. The tests read the result
 * in two ways: the mixer's history lists each play with its settings, and mixing a single sample
 * shows what is really audible. One-shot effects share a single source, while music has its own,
 * so a setting changed for one effect touches others still sounding but not the music.
 */
#include "Scripts/Managers/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Managers/GameManager.h"
#include "SoundGame.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace {

using larnwick::testing::SoundGame;
using Type = SoundManager::AudioType;

// Every sample has the same value, so the mixed output can be worked out by hand as volume times
// value, wherever playback has got to.
std::shared_ptr<const engine::AudioClip> Constant(const std::string& name, float value, double seconds) {
  return std::make_shared<const engine::AudioClip>(
      name, engine::AudioClip::kSampleRate,
      std::vector<float>(static_cast<std::size_t>(seconds * engine::AudioClip::kSampleRate), value));
}

void SetClip(SoundManager& sound, Type type, std::shared_ptr<const engine::AudioClip> clip) {
  // The enum value is the index into the clip table; `at` throws if the table is too short.
  sound.clips.at(static_cast<std::size_t>(type)) = std::move(clip);
}

/// The next mono sample of everything sounding.
float MixOne(SoundGame& game) {
  // A start value that none of these clips can produce, so a mixer that wrote nothing would be
  // noticed.
  float sample = -7.0f;
  game.audio().mixer().Mix(&sample, 1, 1);
  return sample;
}

/// The volume of the music fade after `seconds` of its one second, with the default
/// out-quad ease, from 0.75.
float FadeVolume(double seconds) {
  // The fade lasts one second, so the seconds are also its progress from 0 to 1. Halfway, 0.75 -
  // 0.75 * 0.5 * 1.5 gives 0.1875, a quarter of the start volume; at 1 it reaches 0.
  const double t = seconds;
  return static_cast<float>(0.75 - 0.75 * t * (2.0 - t));
}

TEST(SoundManager, EveryAudioTypePlaysTheClipAtItsIndexTheUncalledOnesToo) {
  SoundGame game;
  SoundManager& sound = game.sound();
  ASSERT_EQ(sound.clips.size(), SoundManager::kClipCount);
  // The names stand in the order of the enum, so inserting or moving an audio type means changing
  // this list and the clip table alike.
  const char* names[] = {"walk",   "openDoor",    "tookCheese", "tookKey", "walkRat", "dangerRat", "click",
                         "jump",   "startCheese", "death",      "menu",    "openChest", "buy"};
  for (int i = 0; i < 13; ++i) {
    sound.PlaySound(static_cast<Type>(i), 1.0f, 1.0f);
    const std::vector<engine::PlayRecord> history = game.audio().mixer().history();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().clipName, names[i]) << "type " << i;
    EXPECT_TRUE(history.back().oneShot);
    EXPECT_EQ(history.back().sourceId, game.effectsSource().sourceId());
  }
  EXPECT_TRUE(game.harness().Errors().empty());
}

TEST(SoundManager, ACheesesTwoSoundsInOneStepAreBothHeardAtVolumeAndPitchOne) {
  SoundGame game;
  SoundManager& sound = game.sound();
  SetClip(sound, Type::startCheese, Constant("startCheese", 0.1f, 1.0));
  SetClip(sound, Type::tookCheese, Constant("tookCheese", 0.2f, 1.0));
  // Odd settings are put on the source first, so that a recorded volume and pitch of 1 can only
  // come from PlaySound itself.
  game.effectsSource().SetVolume(0.3f);
  game.effectsSource().SetPitch(1.2f);
  game.audio().mixer().ClearHistory();

  sound.PlaySound(Type::startCheese, 1.0f, 1.0f);
  sound.PlaySound(Type::tookCheese, 1.0f, 1.0f);
  const std::vector<engine::PlayRecord> history = game.audio().mixer().history();
  ASSERT_EQ(history.size(), 2u);
  for (const engine::PlayRecord& record : history) {
    EXPECT_TRUE(record.oneShot);
    EXPECT_EQ(record.volume, 1.0f);
    EXPECT_EQ(record.pitch, 1.0f);
  }
  // Both clips last a second, so the next sample holds their sum, 0.3; if the second sound cut off
  // the first, it would be 0.2.
  EXPECT_NEAR(MixOne(game), 0.1f + 0.2f, 1e-5f) << "the second sound overlaps the first";
}

TEST(SoundManager, AFootstepStillSoundingIsRetunedByTheNextSoundOnTheSharedSource) {
  SoundGame game;
  SoundManager& sound = game.sound();
  SetClip(sound, Type::walk, Constant("walk", 0.4f, 1.0));
  // The click is silent, so whatever is heard after it is played comes from the footstep alone.
  SetClip(sound, Type::click, Constant("click", 0.0f, 0.1));
  // Looping is switched on so that the check below shows PlaySound switching it off.
  game.effectsSource().SetLoop(true);

  sound.PlaySound(Type::walk, 0.75f, 0.95f);
  EXPECT_NEAR(MixOne(game), 0.75f * 0.4f, 1e-5f);
  EXPECT_FALSE(game.effectsSource().loop());
  sound.PlaySound(Type::click, 1.0f, 1.05f);
  // Volume belongs to the source and not to the single sound: the click raises it from 0.75 to 1,
  // and the footstep goes from 0.3 to 0.4.
  EXPECT_NEAR(MixOne(game), 1.0f * 0.4f, 1e-5f) << "the footstep is louder with the click";
  EXPECT_FLOAT_EQ(game.effectsSource().pitch(), 1.05f);

  sound.StopSound();
  EXPECT_FALSE(game.effectsSource().isPlaying());
  EXPECT_EQ(MixOne(game), 0.0f);
}

TEST(SoundManager, PlaySourceSoundRetunesTheCallersOwnSourceAndLeavesTheEffectsSourceAlone) {
  SoundGame game;
  game.hub().UpdateGameState(GameState::startGame);
  // The rat exists only in the level scene, which is loaded at the end of this frame.
  game.harness().Frames(1);
  engine::Ref<engine::AudioSource> rat = game.world().FindObject("Rat")->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(rat);
  ASSERT_TRUE(rat->loop());
  // A value other than 1, so that a change to the shared source by the call below would be
  // visible.
  game.effectsSource().SetVolume(0.5f);

  game.sound().PlaySourceSound(rat, Type::walkRat, 1.07f);
  const engine::PlayRecord last = game.audio().mixer().history().back();
  EXPECT_EQ(last.sourceId, rat->sourceId());
  EXPECT_EQ(last.clipName, "walkRat");
  EXPECT_TRUE(last.oneShot);
  EXPECT_EQ(last.volume, 1.0f);
  EXPECT_FLOAT_EQ(last.pitch, 1.07f);
  EXPECT_FALSE(rat->loop());
  EXPECT_EQ(game.effectsSource().volume(), 0.5f);

  const std::size_t before = game.audio().mixer().history().size();
  // An empty source reference throws before anything reaches the mixer, as the unchanged history
  // size shows.
  EXPECT_THROW(game.sound().PlaySourceSound(engine::Ref<engine::AudioSource>(), Type::dangerRat, 1.0f),
               engine::NullReference);
  EXPECT_EQ(game.audio().mixer().history().size(), before);
}

TEST(SoundManager, TypesOutsideTheClipTableThrowAndPlayNothing) {
  SoundGame game;
  const std::size_t before = game.audio().mixer().history().size();
  // 13 is the first index past the 13 clips; the others try a negative value and one far outside.
  for (int bad : {13, -1, 1000}) {
    EXPECT_THROW(game.sound().PlaySound(static_cast<Type>(bad), 1.0f, 1.0f), std::out_of_range) << bad;
  }
  // Five entries leave out the menu clip at index 10. The exception from the sound manager's
  // handler passes through the hub to whoever raised the state.
  game.sound().clips.resize(5);
  EXPECT_THROW(game.hub().UpdateGameState(GameState::mainMenu), std::out_of_range)
      << "a short table fails the menu music's start";
  EXPECT_EQ(game.audio().mixer().history().size(), before);
}

TEST(SoundManager, MainMenuStartsTheLoopingMenuMusicAndRestartsItWhenRaisedAgain) {
  SoundGame game;
  engine::AudioSource& music = game.music();
  EXPECT_FALSE(music.isPlaying()) << "nothing raised mainMenu yet";
  // Settings left over from earlier use; starting the music must reset both.
  music.SetVolume(0.2f);
  music.SetPitch(1.3f);

  game.hub().UpdateGameState(GameState::mainMenu);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.volume(), 0.75f);
  EXPECT_EQ(music.pitch(), 1.0f);
  EXPECT_TRUE(music.loop());
  ASSERT_NE(music.clip(), nullptr);
  EXPECT_EQ(music.clip()->name(), "menu");
  const engine::PlayRecord started = game.audio().mixer().history().back();
  EXPECT_EQ(started.kind, engine::PlayRecord::Kind::Play);
  EXPECT_EQ(started.sourceId, music.sourceId());

  game.harness().Frames(30);
  // 30 frames of 1/60 second.
  EXPECT_NEAR(music.time(), 0.5, 1e-3);
  game.hub().UpdateGameState(GameState::mainMenu);
  EXPECT_EQ(music.time(), 0.0) << "raised again, the music starts from the beginning";
  // The restart replaces the running voice; a second one would play the music twice at once.
  EXPECT_EQ(game.audio().mixer().voiceCount(), 1u);

  // The menu clip is ten seconds long; it goes on looping past its end.
  game.harness().Frames(11 * 60);
  EXPECT_TRUE(music.isPlaying());
  // 11 seconds after the restart, a ten-second clip is 1 second into its second round.
  EXPECT_NEAR(music.time(), 1.0, 1e-2);
  EXPECT_TRUE(game.harness().Errors().empty());
}

TEST(SoundManager, StartGameFadesTheMusicOverOneScaledSecondAcrossTheSceneLoadThenStopsIt) {
  SoundGame game;
  engine::AudioSource& music = game.music();
  game.hub().UpdateGameState(GameState::mainMenu);
  game.harness().Frames(5);
  game.hub().UpdateGameState(GameState::startGame);

  game.harness().Frames(1);
  EXPECT_EQ(game.world().activeScene().buildIndex(), 1) << "the level loaded at the end of the frame";
  // The fade already advances in the frame that loads the level, so the music source has to
  // survive the scene change: one frame brings it from 0.75 to about 0.725.
  EXPECT_NEAR(music.volume(), FadeVolume(1.0 / 60.0), 1e-4f);
  game.harness().Frames(29);
  // 1 + 29 frames are half the fade, which puts the volume at 0.1875.
  EXPECT_NEAR(music.volume(), FadeVolume(0.5), 1e-4f);

  game.world().SetTimeScale(0.0f);
  game.harness().Frames(30);
  EXPECT_NEAR(music.volume(), FadeVolume(0.5), 1e-4f) << "the fade runs on scaled time";
  EXPECT_TRUE(music.isPlaying());
  game.world().SetTimeScale(1.0f);

  // The frames at time scale 0 do not count, so this is frame 59 of the fade: barely audible but
  // still playing. The next one ends it.
  game.harness().Frames(29);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_GT(music.volume(), 0.0f);
  game.harness().Frames(1);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(music.volume(), 0.0f);

  game.harness().Frames(60);
  EXPECT_EQ(music.volume(), 0.0f) << "the source keeps volume 0 until the next mainMenu";
  // mainMenu must restore the volume as well as start the clip, or the music would play on
  // silently after a fade.
  game.hub().UpdateGameState(GameState::mainMenu);
  EXPECT_EQ(music.volume(), 0.75f);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(game.harness().Errors().empty());
}

TEST(SoundManager, ADisabledSoundManagerMissesTheMenusAnnouncement) {
  SoundGame game;
  game.sound().SetEnabled(false);
  game.hub().UpdateGameState(GameState::mainMenu);
  EXPECT_FALSE(game.music().isPlaying());
  game.sound().SetEnabled(true);
  // The first raise went unheard while the manager was disabled, so the state is raised again.
  game.hub().UpdateGameState(GameState::mainMenu);
  EXPECT_TRUE(game.music().isPlaying());
  // startGame is left out because it fades the music. The 120 frames below are twice a fade's
  // length, so a fade begun by one of these states would have stopped the music by then.
  for (GameState other : {GameState::initGame, GameState::lose, GameState::restartGame, GameState::cheese}) {
    game.hub().UpdateGameState(other);
  }
  game.harness().Frames(120);
  EXPECT_TRUE(game.music().isPlaying()) << "other states leave the music alone";
}

TEST(SoundManager, RandomPitchesStayWithinTheRangeAndRepeatWithTheSeed) {
  // Two separate games, each with its own generator, must give the same sequence because they
  // start from the same seed.
  SoundGame first;
  SoundGame second;
  std::vector<float> a;
  std::vector<float> b;
  for (int i = 0; i < 200; ++i) {
    a.push_back(first.sound().RandomPitch());
    b.push_back(second.sound().RandomPitch());
  }
  EXPECT_EQ(a, b);
  const auto [low, high] = std::minmax_element(a.begin(), a.end());
  EXPECT_GE(*low, SoundManager::kMinRandomPitch);
  EXPECT_LE(*high, SoundManager::kMaxRandomPitch);
  // With 200 draws, values near both ends are expected; a constant pitch or a much narrower spread
  // would fail one of these two checks.
  EXPECT_LT(*low, 0.92f) << "drawn afresh for each call, across the range";
  EXPECT_GT(*high, 1.08f);
}

}  // namespace
