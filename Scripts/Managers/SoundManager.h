#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "Scripts/Managers/GameState.h"
#include "engine/core/Component.h"
#include "engine/core/Schema.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class GameManager;

/// The game's sound service: plays its clips by AudioType as one-shots on one shared
/// effects source or on a caller's own source, starts the menu music when the menu
/// announces itself and fades it out when a game starts.
class SoundManager : public engine::Component {
 public:
  /// The index into `clips`.
  enum class AudioType : std::int32_t {
    walk = 0,
    openDoor = 1,
    tookCheese = 2,
    tookKey = 3,
    walkRat = 4,
    dangerRat = 5,
    click = 6,
    jump = 7,
    startCheese = 8,
    death = 9,
    menu = 10,
    openChest = 11,
    buy = 12,
  };

  static constexpr std::size_t kClipCount = 13;
  /// The range a "random" pitch is drawn from, both ends included.
  static constexpr float kMinRandomPitch = 0.9f;
  static constexpr float kMaxRandomPitch = 1.1f;
  static constexpr float kMusicVolume = 0.75f;
  /// Scaled seconds the menu music takes to fade out.
  static constexpr float kMusicFadeSeconds = 1.0f;

  static void Describe(engine::Schema<SoundManager>& s);

  void OnEnable() override;
  void OnDisable() override;

  /// Sets the effects source's volume and pitch (re-tuning every one-shot still
  /// sounding on it), turns its looping off and plays the clip once over the rest.
  void PlaySound(AudioType audioType, float volume, float pitch);
  /// The same on the caller's own source, at volume 1.
  void PlaySourceSound(const engine::Ref<engine::AudioSource>& audioSource, AudioType audioType,
                       float pitch);
  /// Stops every sound on the effects source.
  void StopSound();
  /// A pitch drawn uniformly from kMinRandomPitch to kMaxRandomPitch from the world's
  /// random source, afresh for each call, for the callers that play at a random pitch.
  float RandomPitch() const;

  /// One clip per AudioType, at the index of its value.
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  /// The music source.
  engine::Ref<engine::AudioSource> backSource;

 private:
  void GameStateChecker(GameState state);
  void PlayBackSound(AudioType audioType);
  void StopBackSource();
  /// The clip of that type; throws std::out_of_range for a type outside the table.
  const std::shared_ptr<const engine::AudioClip>& Clip(AudioType audioType) const;

  /// The effects source every PlaySound plays on.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<GameManager> gameManager;
};
