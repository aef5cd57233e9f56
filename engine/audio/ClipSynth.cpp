/*
 * Turns JSON descriptions into clips of synthesized sound. Build parses the text, ReadDescription
 * checks it into plain structs, and Render mixes the layers and tracks into one sample buffer. The
 * readers and Render refuse input by throwing through Fail, and Build turns that into a message,
 * so one bad description does not stop a folder from loading. Rendering relies on the ranges the
 * readers enforce, such as frequencies above zero, and draws its noise from fixed seeds.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = AudioClip::kSampleRate;
constexpr std::size_t kMaxDescriptionBytes = 1 << 20;
// The error messages for layers, tracks and notes spell these limits out as text, so a changed
// limit needs its message changed too.
constexpr std::size_t kMaxLayers = 64;
constexpr std::size_t kMaxTracks = 16;
// Counts steps, so rests and holds use it up as well as notes.
constexpr std::size_t kMaxNotes = 4096;
constexpr int kMaxRepeats = 64;
// Caps the rendering work (frames rendered summed over every layer, repeat and note)
// so a short file cannot stall loading for minutes.
constexpr double kMaxRenderedFrames = ClipSynth::kMaxDuration * kRate * 32;
// Loud descriptions are scaled down to this peak instead of being clipped.
constexpr float kPeakLimit = 0.98f;

/// A problem with one item of a description; only ever thrown and caught in this file.
struct DescriptionError {
  std::string item;
  std::string problem;
};

// Being noreturn lets a function such as ReadWave end in a call to this without returning a value.
[[noreturn]] void Fail(std::string item, std::string problem) {
  throw DescriptionError{std::move(item), std::move(problem)};
}

// Builds the path shown in errors: "layers[0]" and "wave" give "layers[0].wave", while the root's
// empty path gives just "wave".
std::string Join(const std::string& parent, const std::string& key) {
  return parent.empty() ? key : parent + "." + key;
}

std::string Indexed(const std::string& list, std::size_t index) {
  return list + "[" + std::to_string(index) + "]";
}

std::string Show(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double sustain = 1.0;
  double release = 0.02;
};

/// What a layer or a track shares: how one tone sounds.
struct Voice {
  Wave wave = Wave::Sine;
  double gain = 0.5;
  Envelope envelope;
  double lowpass = 0.0;  // Hz; 0 means no filter
};

// Times are in seconds within one repeat; Render adds the repeat's offset. Equal fromHz and toHz
// give a steady tone.
struct Layer {
  Voice voice;
  double fromHz = 440.0;
  double toHz = 440.0;
  double start = 0.0;
  double end = 0.0;
};

// The defaults describe a single pass at the written pitch, which is what a description without
// "repeat" gets.
struct Repeat {
  int count = 1;
  double interval = 0.0;
  double pitchStep = 1.0;
};

struct Note {
  double hz = 0.0;  // 0 is a rest
  double start = 0.0;
  double length = 0.0;
};

struct Track {
  Voice voice;
  std::vector<Note> notes;
  double length = 0.0;
};

struct Description {
  double duration = 0.0;
  double gain = 1.0;
  std::vector<Layer> layers;
  Repeat repeat;
  std::vector<Track> tracks;
};

/// Reads the members of one JSON object, refusing members it does not know so that a
/// misspelt item is reported instead of silently ignored.
class ObjectReader {
 public:
  ObjectReader(const Json& object, std::string item, std::initializer_list<const char*> known)
      : object_(object), item_(std::move(item)) {
    // Checked first because Has and At count on an object. The root has an empty path, so it is
    // reported as "description".
    if (!object_.is_object()) Fail(item_.empty() ? "description" : item_, "expected a JSON object");
    for (const auto& member : object_.items()) {
      const bool isKnown = std::any_of(known.begin(), known.end(),
                                       [&](const char* name) { return member.key() == name; });
      if (!isKnown) Fail(Join(item_, member.key()), "unknown item");
    }
  }

  bool Has(const char* key) const { return object_.contains(key); }
  const Json& At(const char* key) const { return object_.at(key); }
  std::string Item(const char* key) const { return Join(item_, key); }

  // The fallback is returned without a range check, so a caller can pass a value outside the range
  // to mean "left out", as the 0 for lowpass and for duration does.
  double Number(const char* key, double fallback, double low, double high) const {
    if (!Has(key)) return fallback;
    return CheckedNumber(At(key), Item(key), low, high);
  }

  double RequiredNumber(const char* key, double low, double high) const {
    if (!Has(key)) Fail(Item(key), "missing");
    return CheckedNumber(At(key), Item(key), low, high);
  }

  // Both bounds are inclusive. Public and static so that ReadFrequency can check array elements,
  // which have no key of their own.
  static double CheckedNumber(const Json& value, const std::string& item, double low, double high) {
    if (!value.is_number()) Fail(item, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < low || number > high) {
      Fail(item, Show(number) + " is outside [" + Show(low) + ", " + Show(high) + "]");
    }
    return number;
  }

 private:
  // Only a reference: the parsed JSON must outlive the reader.
  const Json& object_;
  std::string item_;
};

Wave ReadWave(const ObjectReader& reader) {
  if (!reader.Has("wave")) return Wave::Sine;
  const Json& value = reader.At("wave");
  if (!value.is_string()) Fail(reader.Item("wave"), "expected a text");
  const std::string name = value.get<std::string>();
  if (name == "sine") return Wave::Sine;
  if (name == "square") return Wave::Square;
  if (name == "triangle") return Wave::Triangle;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  Fail(reader.Item("wave"), "unknown wave \"" + name + "\" (sine, square, triangle, saw, noise)");
}

// Each member falls back on its own, so an envelope giving only a decay keeps the 0.005 s attack
// and the 0.02 s release.
Envelope ReadEnvelope(const ObjectReader& owner) {
  Envelope envelope;
  if (!owner.Has("envelope")) return envelope;
  const ObjectReader reader(owner.At("envelope"), owner.Item("envelope"),
                            {"attack", "decay", "sustain", "release"});
  const double limit = ClipSynth::kMaxDuration;
  envelope.attack = reader.Number("attack", envelope.attack, 0.0, limit);
  envelope.decay = reader.Number("decay", envelope.decay, 0.0, limit);
  envelope.sustain = reader.Number("sustain", envelope.sustain, 0.0, 1.0);
  envelope.release = reader.Number("release", envelope.release, 0.0, limit);
  return envelope;
}

Voice ReadVoice(const ObjectReader& reader) {
  Voice voice;
  voice.wave = ReadWave(reader);
  voice.gain = reader.Number("gain", voice.gain, 0.0, 4.0);
  voice.envelope = ReadEnvelope(reader);
  // An explicit 0 is refused, since the range starts at 10 Hz; leaving the item out is the way to
  // have no filter.
  voice.lowpass = reader.Number("lowpass", 0.0, 10.0, kRate / 2);
  return voice;
}

void ReadFrequency(const ObjectReader& reader, Layer& layer) {
  // Noise without a frequency is white: a new random value every sample.
  const double fallback = layer.voice.wave == Wave::Noise ? kRate : 440.0;
  layer.fromHz = layer.toHz = fallback;
  if (!reader.Has("freq")) {
    if (layer.voice.wave != Wave::Noise) Fail(reader.Item("freq"), "missing");
    return;
  }
  const Json& value = reader.At("freq");
  const std::string item = reader.Item("freq");
  // A tone is held to half the sample rate, the highest pitch samples can carry. For noise the
  // number is how often a new value is drawn, which can go up to once per sample.
  const double high = layer.voice.wave == Wave::Noise ? kRate : kRate / 2;
  if (value.is_array()) {
    if (value.size() != 2) Fail(item, "expected [from, to] in Hz");
    layer.fromHz = ObjectReader::CheckedNumber(value[0], Indexed(item, 0), 1.0, high);
    layer.toHz = ObjectReader::CheckedNumber(value[1], Indexed(item, 1), 1.0, high);
    return;
  }
  layer.fromHz = layer.toHz = ObjectReader::CheckedNumber(value, item, 1.0, high);
}

Layer ReadLayer(const Json& value, const std::string& item, double duration) {
  const ObjectReader reader(value, item,
                            {"wave", "freq", "gain", "envelope", "lowpass", "start", "end"});
  Layer layer;
  layer.voice = ReadVoice(reader);
  // Must follow ReadVoice: the wave decides whether "freq" may be missing and how high it may go.
  ReadFrequency(reader, layer);
  layer.start = reader.Number("start", 0.0, 0.0, duration);
  layer.end = reader.Number("end", duration, 0.0, duration);
  // Also catches a start equal to the duration with "end" left out, which would give a layer of no
  // length.
  if (layer.end <= layer.start) {
    Fail(reader.Item("end"), "must come after start (" + Show(layer.start) + " s)");
  }
  return layer;
}

Repeat ReadRepeat(const ObjectReader& owner) {
  Repeat repeat;
  if (!owner.Has("repeat")) return repeat;
  const ObjectReader reader(owner.At("repeat"), owner.Item("repeat"),
                            {"count", "interval", "pitchStep"});
  const double count = reader.RequiredNumber("count", 1, kMaxRepeats);
  // JSON numbers are read as doubles, so 3.0 passes as 3 while 2.5 is refused instead of being cut
  // to 2.
  if (count != std::floor(count)) Fail(reader.Item("count"), "expected a whole number");
  repeat.count = static_cast<int>(count);
  repeat.interval = reader.RequiredNumber("interval", 0.001, ClipSynth::kMaxDuration);
  repeat.pitchStep = reader.Number("pitchStep", 1.0, 0.25, 4.0);
  return repeat;
}

/// "C5", "F#4", "Bb3": letter, optional sharp or flat, octave 0-8; A4 is 440 Hz.
std::optional<double> NoteFrequency(const std::string& token) {
  // Semitones above C, because octave numbers change at C and not at A.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token.size() > 3 || token[0] < 'A' || token[0] > 'G') {
    return std::nullopt;
  }
  int semitone = kSemitones[token[0] - 'A'];
  std::size_t next = 1;
  if (token.size() == 3) {
    if (token[1] == '#') {
      ++semitone;
    } else if (token[1] == 'b') {
      --semitone;
    } else {
      return std::nullopt;
    }
    next = 2;
  }
  const char octave = token[next];
  if (octave < '0' || octave > '8') return std::nullopt;
  // "Bb3" gives 11 - 1 = 10, then 12 * 4 + 10 = 58, eleven semitones below A4's 69, so about 233
  // Hz. A flat or sharp may cross the octave: "Cb4" gives 59, the same as "B3".
  const int midi = 12 * (octave - '0' + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Lays the tokens on a grid of equal steps. With steps of 0.5 s, "C5 - . E5" gives C5 from 0 s for
// 1 s, a rest at 1 s and E5 at 1.5 s, and the track is 2 s long.
Track ReadTrack(const Json& value, const std::string& item, double stepSeconds) {
  const ObjectReader reader(value, item, {"wave", "gain", "envelope", "lowpass", "notes"});
  Track track;
  track.voice = ReadVoice(reader);
  if (!reader.Has("notes")) Fail(reader.Item("notes"), "missing");
  const Json& notes = reader.At("notes");
  if (!notes.is_string()) Fail(reader.Item("notes"), "expected a text of notes");

  std::istringstream tokens(notes.get<std::string>());
  std::string token;
  std::size_t steps = 0;
  while (tokens >> token) {
    // A bar line is only there for the reader of the file and takes no step.
    if (token == "|") continue;
    if (++steps > kMaxNotes) Fail(reader.Item("notes"), "more than 4096 steps");
    const double start = static_cast<double>(steps - 1) * stepSeconds;
    if (token == "-") {
      // Every other kind of step adds an entry, so the list can only be empty here at step 1.
      if (track.notes.empty()) Fail(reader.Item("notes"), "\"-\" at step 1 has no note to hold");
      track.notes.back().length += stepSeconds;
    } else if (token == ".") {
      // Rests are stored too, so that a "-" after one lengthens the rest and not the note before
      // it.
      track.notes.push_back({0.0, start, stepSeconds});
    } else if (const auto hz = NoteFrequency(token)) {
      track.notes.push_back({*hz, start, stepSeconds});
    } else {
      Fail(reader.Item("notes"), "bad note \"" + token + "\" at step " + std::to_string(steps) +
                                     " (like C5, F#4, Bb3, - or .)");
    }
  }
  if (steps == 0) Fail(reader.Item("notes"), "no notes");
  // Counts every step, so trailing rests lengthen a clip whose duration comes from its tracks.
  track.length = static_cast<double>(steps) * stepSeconds;
  return track;
}

Description ReadDescription(const Json& root) {
  const ObjectReader reader(
      root, "", {"about", "duration", "gain", "layers", "repeat", "tempo", "step", "tracks"});
  if (reader.Has("about") && !reader.At("about").is_string()) Fail("about", "expected a text");
  const bool hasLayers = reader.Has("layers");
  const bool hasTracks = reader.Has("tracks");
  if (!hasLayers && !hasTracks) Fail("layers", "missing (a description needs layers or tracks)");

  Description description;
  description.gain = reader.Number("gain", 1.0, 0.0, 4.0);
  if (hasLayers) {
    // Read before the layers, whose start and end are limited by it and whose end defaults to it.
    description.duration = reader.RequiredNumber("duration", 0.001, ClipSynth::kMaxDuration);
  } else {
    // The 0 stands for "not given" and is replaced by the longest track's length below.
    description.duration = reader.Number("duration", 0.0, 0.001, ClipSynth::kMaxDuration);
  }

  if (hasTracks) {
    const double tempo = reader.RequiredNumber("tempo", 10.0, 600.0);
    // A step is given in beats and the tempo in beats per minute: step 0.5 at tempo 120 is 0.5 *
    // 60 / 120 = 0.25 s.
    const double stepSeconds = reader.Number("step", 1.0, 0.0625, 16.0) * 60.0 / tempo;
    const Json& tracks = reader.At("tracks");
    if (!tracks.is_array() || tracks.empty()) Fail("tracks", "expected a list of tracks");
    if (tracks.size() > kMaxTracks) Fail("tracks", "more than 16 tracks");
    double longest = 0.0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
      description.tracks.push_back(ReadTrack(tracks[i], Indexed("tracks", i), stepSeconds));
      longest = std::max(longest, description.tracks.back().length);
    }
    // A given duration wins over the tracks: RenderTone drops what runs past the end, and shorter
    // tracks leave silence.
    if (!reader.Has("duration")) {
      if (longest > ClipSynth::kMaxDuration) Fail("tracks", "longer than 60 s");
      description.duration = longest;
    }
  } else if (reader.Has("tempo") || reader.Has("step")) {
    // Refused, not ignored, for the same reason as unknown members: the item would have no effect.
    Fail(reader.Has("tempo") ? "tempo" : "step", "only means something with tracks");
  }

  if (hasLayers) {
    const Json& layers = reader.At("layers");
    if (!layers.is_array() || layers.empty()) Fail("layers", "expected a list of layers");
    if (layers.size() > kMaxLayers) Fail("layers", "more than 64 layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
      description.layers.push_back(
          ReadLayer(layers[i], Indexed("layers", i), description.duration));
    }
    description.repeat = ReadRepeat(reader);
  } else if (reader.Has("repeat")) {
    Fail("repeat", "only means something with layers");
  }
  return description;
}

/// A small deterministic generator, so the same description always gives the same clip.
class Noise {
 public:
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced by 1.
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state onto the range -1 to 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// Level of a tone `t` seconds in. With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and length
// 1, it is 0.5 at 0.05 s, 0.75 at 0.15 s, 0.5 while sustained and 0.25 at 0.9 s. An attack or
// decay of 0 never enters its branch, so neither division can be by zero.
double EnvelopeAt(const Envelope& envelope, double t, double length) {
  double level = envelope.sustain;
  if (t < envelope.attack) {
    level = t / envelope.attack;
  } else if (t < envelope.attack + envelope.decay) {
    level = 1.0 - (1.0 - envelope.sustain) * (t - envelope.attack) / envelope.decay;
  }
  // The release ends exactly at the tone's end, whatever the other stages did.
  if (envelope.release > 0.0) level *= std::clamp((length - t) / envelope.release, 0.0, 1.0);
  return level;
}

/// Adds one tone of `seconds` starting at frame `first` into `out`, sweeping its
/// frequency exponentially from fromHz to toHz.
void RenderTone(std::vector<float>& out, long first, double seconds, const Voice& voice,
                double fromHz, double toHz, std::uint32_t seed) {
  const long frames = static_cast<long>(std::lround(seconds * kRate));
  if (frames <= 0 || voice.gain <= 0.0) return;
  // The factor per frame that multiplies up to toHz / fromHz over the whole tone. A sweep from 440
  // to 1760 Hz therefore passes 880 Hz halfway, rising evenly in pitch. It needs frames and fromHz
  // above zero.
  const double growth = std::pow(toHz / fromHz, 1.0 / static_cast<double>(frames));
  // Coefficient of a one-pole low-pass; 1 makes the filter pass each sample through unchanged.
  const double smoothing =
      voice.lowpass > 0.0 ? 1.0 - std::exp(-2.0 * kPi * voice.lowpass / kRate) : 1.0;
  Noise noise(seed);
  double held = noise.Next();
  double target = noise.Next();
  double hz = fromHz;
  double phase = 0.0;
  double filtered = 0.0;
  const long size = static_cast<long>(out.size());
  // Stops at the end of the buffer, so a tone that runs past the clip is cut there and may not
  // reach its release.
  for (long i = 0; i < frames && first + i < size; ++i) {
    double sample = 0.0;
    // The phase runs from 0 up to 1 over one cycle. The triangle, for example, starts at 1,
    // reaches -1 at phase 0.5 and climbs back.
    switch (voice.wave) {
      case Wave::Sine: sample = std::sin(2.0 * kPi * phase); break;
      case Wave::Square: sample = phase < 0.5 ? 1.0 : -1.0; break;
      case Wave::Triangle: sample = 4.0 * std::abs(phase - 0.5) - 1.0; break;
      case Wave::Saw: sample = 2.0 * phase - 1.0; break;
      // Noise picks a new value `hz` times a second and glides between them: low rates
      // rumble, the full rate hisses.
      case Wave::Noise: sample = held + (target - held) * phase; break;
    }
    filtered += smoothing * (sample - filtered);
    const double t = static_cast<double>(i) / kRate;
    // Frames before the buffer are not written, but the phase, sweep and filter still move on
    // through them.
    if (first + i >= 0) {
      out[static_cast<std::size_t>(first + i)] +=
          static_cast<float>(filtered * voice.gain * EnvelopeAt(voice.envelope, t, seconds));
    }
    phase += hz / kRate;
    if (phase >= 1.0) {
      // The step can exceed a whole cycle when a repeat's pitch factor lifts hz above the sample
      // rate, so all whole cycles are removed, not just one.
      phase -= std::floor(phase);
      // Moving the old target into held keeps noise continuous where one glide ends and the next
      // begins.
      held = target;
      target = noise.Next();
    }
    hz *= growth;
  }
}

// An estimate made from the description alone, before anything is rendered. Repeats that would
// begin after the clip's end are counted although Render skips them; rests cost nothing.
double RenderedFrames(const Description& description) {
  double seconds = 0.0;
  for (const Layer& layer : description.layers) seconds += layer.end - layer.start;
  seconds *= description.repeat.count;
  for (const Track& track : description.tracks) {
    for (const Note& note : track.notes) seconds += note.hz > 0.0 ? note.length : 0.0;
  }
  return seconds * kRate;
}

std::vector<float> Render(const Description& description) {
  // Checked before the buffer is allocated and any tone is rendered.
  if (RenderedFrames(description) > kMaxRenderedFrames) {
    Fail("layers", "too much to render (repeats and layers add up to over 32 minutes of tone)");
  }
  std::vector<float> out(static_cast<std::size_t>(std::lround(description.duration * kRate)), 0.0f);
  const Repeat& repeat = description.repeat;
  for (int k = 0; k < repeat.count; ++k) {
    const double offset = k * repeat.interval;
    // Offsets only grow with k, so no later repeat can begin inside the clip either.
    if (offset >= description.duration) break;
    // With pitchStep 2 and interval 0.25, the third pass (k = 2) begins 0.5 s in at 4 times the
    // written frequencies.
    const double pitch = std::pow(repeat.pitchStep, k);
    for (std::size_t i = 0; i < description.layers.size(); ++i) {
      const Layer& layer = description.layers[i];
      const long first = std::lround((offset + layer.start) * kRate);
      // Built from the layer and repeat indices, so noise differs between layers and passes yet
      // comes out the same on each run.
      const auto seed = static_cast<std::uint32_t>(0x9E3779B9u * (i + 1) + 7919u * k);
      RenderTone(out, first, layer.end - layer.start, layer.voice, layer.fromHz * pitch,
                 layer.toHz * pitch, seed);
    }
  }
  for (std::size_t t = 0; t < description.tracks.size(); ++t) {
    const Track& track = description.tracks[t];
    for (const Note& note : track.notes) {
      if (note.hz <= 0.0) continue;
      // The seed depends on the track alone, so each note of a noise track starts from the same
      // random sequence.
      RenderTone(out, std::lround(note.start * kRate), note.length, track.voice, note.hz, note.hz,
                 static_cast<std::uint32_t>(0x85EBCA6Bu * (t + 1)));
    }
  }

  float peak = 0.0f;
  for (float& sample : out) {
    // The gain goes in before the peak is measured, so the limit applies to the final loudness.
    sample *= static_cast<float>(description.gain);
    peak = std::max(peak, std::abs(sample));
  }
  if (peak > kPeakLimit) {
    // A peak of 1.96 gives a scale of 0.5 for the whole clip, which keeps the balance between its
    // parts. Quieter clips are not raised.
    const float scale = kPeakLimit / peak;
    for (float& sample : out) sample *= scale;
  }
  return out;
}

/// The parse message without the library's "[json.exception...] " prefix.
std::string ParseProblem(const std::exception& e) {
  std::string text = e.what();
  const auto close = text.find("] ");
  // The search from position 0 tests for the prefix; a message without it is kept whole.
  if (text.rfind("[json.exception", 0) == 0 && close != std::string::npos) text.erase(0, close + 2);
  return "not valid JSON: " + text;
}

/// Synthesizes or returns "<item>: <problem>".
std::optional<std::shared_ptr<const AudioClip>> Build(const std::string& name,
                                                      std::string_view text, std::string& problem) {
  try {
    if (text.size() > kMaxDescriptionBytes) Fail("description", "larger than 1 MiB");
    Json root;
    try {
      // Has its own handler so that syntax errors go through ParseProblem, then leave as a
      // DescriptionError like the rest.
      root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
      Fail("description", ParseProblem(e));
    }
    const Description description = ReadDescription(root);
    return std::make_shared<const AudioClip>(name, AudioClip::kSampleRate, Render(description));
  } catch (const DescriptionError& e) {
    problem = e.item + ": " + e.problem;
  } catch (const std::exception& e) {
    problem = std::string("description: ") + e.what();
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const AudioClip> ClipLibrary::Find(const std::string& name) const {
  const auto found = clips.find(name);
  return found == clips.end() ? nullptr : found->second;
}

std::optional<std::shared_ptr<const AudioClip>> ClipSynth::Synthesize(const std::string& name,
                                                                      std::string_view description,
                                                                      std::string* error) {
  std::string problem;
  auto clip = Build(name, description, problem);
  // The caller's string is written only on failure and keeps its old content on success.
  if (!clip && error) *error = name + ": " + problem;
  return clip;
}

ClipLibrary ClipSynth::LoadClipLibrary(const std::string& folder) {
  namespace fs = std::filesystem;
  ClipLibrary library;
  std::error_code code;
  // The error_code overloads report problems through `code` instead of throwing, so a missing
  // folder ends up as an entry in errors.
  if (!fs::is_directory(folder, code)) {
    library.errors.push_back(folder + ": not a folder");
    return library;
  }
  std::vector<fs::path> files;
  // A listing error ends the loop, but the files found so far are still loaded.
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    // Kept apart from `code` so that a file whose type cannot be read is skipped without ending
    // the listing.
    std::error_code typeCode;
    if (it->path().extension() == ".json" && it->is_regular_file(typeCode))
      files.push_back(it->path());
  }
  if (code) library.errors.push_back(folder + ": cannot list the folder (" + code.message() + ")");
  // Directory order is unspecified; sorting makes the order of loading and of the errors
  // repeatable.
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
      library.errors.push_back(file.string() + ": cannot read the file");
      continue;
    }
    std::string problem;
    // The stem is the key for Find: "jump.json" is found as "jump".
    const std::string name = file.stem().string();
    if (auto clip = Build(name, text.str(), problem)) {
      library.clips[name] = std::move(*clip);
    } else {
      library.errors.push_back(file.string() + ": " + problem);
    }
  }
  return library;
}

}  // namespace engine
