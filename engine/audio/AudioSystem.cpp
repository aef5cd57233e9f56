/*
 * Ties one world's mixer, clips and output together and hooks them into the frame loop. The
 * constructor loads the clips and then creates the output on the finished mixer, and InstallAudio
 * registers the frame step that pumps that output.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(const std::filesystem::path& clipsFolder, bool headless, Log& log)
    : clips_(ClipSynth::LoadClipLibrary(clipsFolder.string())) {
  if (headless) {
    output_ = std::make_unique<NullAudioDevice>(mixer_);
  } else {
    output_ = std::make_unique<AudioDevice>(mixer_, &log);
  }
  // Failed clips are only logged: the ones that loaded stay usable and construction goes on.
  for (const std::string& error : clips_.errors) log.Error("audio clip " + error);
}

AudioSystem::~AudioSystem() {
  // The device's thread pulls from the mixer: close it before anything else goes.
  output_.reset();
}

std::shared_ptr<const AudioClip> AudioSystem::FindClip(const std::string& name) const {
  return clips_.Find(name);
}

void AudioSystem::Pump(double seconds) { output_->Pump(seconds); }

AudioSystem& InstallAudio(World& world, const std::filesystem::path& clipsFolder, bool headless) {
  // A second system would orphan the sources made on the first one's mixer.
  if (AudioSystem* installed = world.Find<AudioSystem>()) {
    world.log().Warning("audio: InstallAudio called twice; keeping the first audio system");
    return *installed;
  }
  AudioSystem& audio = world.Add(std::make_unique<AudioSystem>(clipsFolder, headless, world.log()));
  // The step holds references to the world and the system, so the system must stay in place for as
  // long as the step runs.
  world.AddFrameStep(FrameStage::LateSystems, "audio",
                     [&world, &audio] { audio.Pump(world.time().unscaledDeltaTime); });
  return audio;
}

}  // namespace engine
