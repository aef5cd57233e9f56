/*
 * Plays effects and menu music on separate sources, so that retuning or stopping effects leaves
 * the music alone. Effects are played on request, while the music follows the game states heard
 * between OnEnable and OnDisable. Both look up their sound through Clip, which checks the type
 * against the table.
 */
#include "Scripts/Managers/SoundManager.h"

#include <stdexcept>
#include <string>

#include "Scripts/Managers/GameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"

void SoundManager::OnEnable() {
  gameManager->OnGameStateChanged.Subscribe(this, &SoundManager::GameStateChecker);
}

void SoundManager::OnDisable() {
  gameManager->OnGameStateChanged.Unsubscribe(this, &SoundManager::GameStateChecker);
}

const std::shared_ptr<const engine::AudioClip>& SoundManager::Clip(AudioType audioType) const {
  const auto index = static_cast<std::size_t>(audioType);
  // The sign is tested on the enum's own number, since index is unsigned and cannot be negative.
  // With 13 clips, types 0 to 12 pass and 13 throws.
  if (static_cast<std::int32_t>(audioType) < 0 || index >= clips.size()) {
    throw std::out_of_range("SoundManager has no clip for audio type " +
                            std::to_string(static_cast<std::int32_t>(audioType)) + " (it holds " +
                            std::to_string(clips.size()) + ")");
  }
  return clips[index];
}

void SoundManager::PlaySound(AudioType audioType, float volume, float pitch) {
  engine::AudioSource& source = *audioSource;
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(false);
  // One-shots overlap instead of replacing each other. The clip is looked up last, so a type
  // outside the table throws after the source has been retuned.
  source.PlayOneShot(Clip(audioType));
}

void SoundManager::PlaySourceSound(const engine::Ref<engine::AudioSource>& audioSource, AudioType audioType,
                                   float pitch) {
  // The parameter hides the member of the same name, so this is the caller's source and the shared
  // one stays untouched.
  engine::AudioSource& source = *audioSource;
  source.SetVolume(1.0f);
  source.SetPitch(pitch);
  source.SetLoop(false);
  source.PlayOneShot(Clip(audioType));
}

void SoundManager::StopSound() { audioSource->Stop(); }

float SoundManager::RandomPitch() const {
  // A draw falls between 0.9 and 1.1, at most a tenth below or above normal pitch.
  return world().Get<engine::Random>().Range(kMinRandomPitch, kMaxRandomPitch);
}

void SoundManager::GameStateChecker(GameState state) {
  switch (state) {
    case GameState::mainMenu:
      // The menu music starts from here each time the state is raised, even if it is already
      // playing.
      PlayBackSound(AudioType::menu);
      break;
    case GameState::startGame:
      StopBackSource();
      break;
    default:
      break;
  }
}

void SoundManager::PlayBackSound(AudioType audioType) {
  engine::AudioSource& music = *backSource;
  // The volume is set anew on each start because the fade in StopBackSource leaves it at 0.
  music.SetVolume(kMusicVolume);
  music.SetPitch(1.0f);
  music.SetLoop(true);
  // The clip has to be assigned before Play, which starts whatever clip the source holds.
  music.SetClip(Clip(audioType));
  music.Play();
}

void SoundManager::StopBackSource() {
  engine::AudioSource& music = *backSource;
  engine::Ref<engine::AudioSource> source = backSource;
  // Nothing keeps the handle: the fade cannot be cancelled. It belongs to the music
  // source, so it outlives the scene load that usually follows a game start.
  world()
      .Get<engine::TweenManager>()
      .To([source] { return source->volume(); }, [source](float volume) { source->SetVolume(volume); }, 0.0f,
          kMusicFadeSeconds)
      .SetTarget(music.life())
      .OnComplete([source] {
        // Stopping comes only after the fade, so the music does not break off at an audible
        // volume. The reference is tested in case the source has gone by then.
        if (source) source->Stop();
      });
}

void SoundManager::Describe(engine::Schema<SoundManager>& s) {
  s.Field("clips", &SoundManager::clips)
      .Field("audioSource", &SoundManager::audioSource)
      .Field("backSource", &SoundManager::backSource)
      .Inject(&SoundManager::gameManager);
}

ENGINE_COMPONENT(SoundManager);
