#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/ClipSynth.h"
#include "engine/audio/Mixer.h"

namespace engine {

class AudioClip;
class AudioOutput;
class Log;
class World;

/// The sound of one world: the mixer every AudioSource plays on, the output the mix
/// goes to and the game's clips by name. The World owns it (InstallAudio puts it
/// there); AudioSources and clip fields of scene files find it through the world.
class AudioSystem {
 public:
  /// Synthesizes every clip description in `clipsFolder`; each file that fails is
  /// logged on `log` as an error naming the file and the item. With `headless` the
  /// mix goes nowhere (NullAudioDevice); otherwise to the sound card through SDL,
  /// falling back as AudioDevice does. `log` must outlive the system.
  AudioSystem(const std::filesystem::path& clipsFolder, bool headless, Log& log);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  Mixer& mixer() { return mixer_; }
  const Mixer& mixer() const { return mixer_; }
  AudioOutput& output() { return *output_; }
  /// Every clip that loaded, and the errors of those that did not.
  const ClipLibrary& clips() const { return clips_; }
  /// The clip of that name (the description's file name without ".json"), or null.
  std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;

  /// Moves the output on by one frame's real duration, in seconds.
  void Pump(double seconds);

 private:
  // Declared first so that it outlives the output pulling from it.
  Mixer mixer_;
  std::unique_ptr<AudioOutput> output_;
  ClipLibrary clips_;
};

/// Adds an AudioSystem to `world` (clips from `clipsFolder`, a null device when
/// `headless`) and pumps its output once a frame, after LateUpdate, with the frame's
/// unscaled time: sound goes on while the time scale is 0. Returns the system, which
/// lives as long as the world. A second call keeps the first system (with a warning).
AudioSystem& InstallAudio(World& world, const std::filesystem::path& clipsFolder, bool headless);

}  // namespace engine
