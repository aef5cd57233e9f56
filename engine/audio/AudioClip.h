#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"

namespace engine {

/// A finished piece of mono sound: a name, a sample rate and its samples. Clips are
/// immutable once made and shared as std::shared_ptr<const AudioClip> by every source
/// that plays them.
class AudioClip {
 public:
  /// The rate every synthesized clip uses, in samples per second.
  static constexpr int kSampleRate = 44100;

  /// Takes the samples (nominally in [-1, 1]); a non-positive rate becomes kSampleRate.
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  /// The clip's name, as scripts and the play history refer to it.
  const std::string& name() const { return name_; }
  /// Samples per second.
  int sampleRate() const { return sampleRate_; }
  /// The mono samples, one per frame.
  const std::vector<float>& samples() const { return samples_; }
  /// How many frames (samples) the clip holds.
  std::size_t frameCount() const { return samples_.size(); }
  /// The clip's length in seconds.
  double length() const;

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

/// An audio-clip field is written as the clip's name in a scene file, or null for
/// none. The name is looked up in the world's AudioSystem; an unknown name (or a
/// world without audio) is a load error that names the clip.
template <>
struct FieldIO<std::shared_ptr<const AudioClip>> {
  static void Read(std::shared_ptr<const AudioClip>& out, const Json& value, LoadContext& context);
};

}  // namespace engine
