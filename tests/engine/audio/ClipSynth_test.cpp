/*
 * Turns JSON sound descriptions into sample buffers and measures the result, so length, pitch,
 * level and silence are checked without reference recordings. Most tests pass text through Synth,
 * then read the level with Peak and the pitch with RisingZeroCrossings over windows given in
 * seconds. Bad descriptions must fail with a message that names the offending item. The library
 * tests load folders of files instead: the shipped assets, and a scratch folder that the fixture
 * empties before a test writes to it.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;

// Returns null after a non-fatal failure that prints the synthesizer's message, so callers have to
// assert the result before dereferencing it.
std::shared_ptr<const AudioClip> Synth(const std::string& text) {
  std::string error;
  auto clip = ClipSynth::Synthesize("clip", text, &error);
  EXPECT_TRUE(clip) << error;
  return clip ? *clip : nullptr;
}

// Largest absolute sample in [from, to) seconds. Both ends are clamped to the clip, and an empty
// window gives 0, so an expectation of silence also holds for a window past the clip's end.
float Peak(const AudioClip& clip, double from, double to) {
  const auto& s = clip.samples();
  const auto first = static_cast<std::size_t>(std::max(0.0, from * kRate));
  const auto last = std::min(s.size(), static_cast<std::size_t>(to * kRate));
  float peak = 0.0f;
  for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(s[i]));
  return peak;
}

// Counts steps from below zero to zero or above. A plain tone makes one per cycle, so 440 Hz over
// 1 s gives about 440. The loop starts one sample into the window because it reads s[i - 1]; a
// rise on the very first sample is therefore not counted, and the tests allow a couple either way.
int RisingZeroCrossings(const AudioClip& clip, double from, double to) {
  const auto& s = clip.samples();
  const auto first = static_cast<std::size_t>(from * kRate) + 1;
  const auto last = std::min(s.size(), static_cast<std::size_t>(to * kRate));
  int crossings = 0;
  for (std::size_t i = first; i < last; ++i) crossings += (s[i - 1] < 0.0f && s[i] >= 0.0f);
  return crossings;
}

TEST(ClipSynth, EveryShippedDescriptionSynthesizesAudibleSoundOfItsStatedLength) {
  const std::string folder = std::string(LARNWICK_ASSETS_DIR) + "/audio";
  const ClipLibrary library = ClipSynth::LoadClipLibrary(folder);
  // Load errors are added as non-fatal failures, so one run lists every file that did not load
  // before the names below are looked up.
  for (const std::string& error : library.errors) ADD_FAILURE() << error;

  const std::set<std::string> needed = {
      "walk", "openDoor",    "tookCheese", "tookKey", "walkRat",   "dangerRat", "click",
      "jump", "startCheese", "death",      "menu",    "openChest", "buy"};
  for (const std::string& name : needed) {
    SCOPED_TRACE(name);
    const auto clip = library.Find(name);
    // Fatal because the lines below dereference the clip; it ends the whole test, not just this
    // name.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->sampleRate(), AudioClip::kSampleRate);

    // The stated length is read from the file again, independently of the synthesizer. A listed
    // description without a "duration" item would throw at this point, even if its tracks gave it
    // a length.
    std::ifstream file(folder + "/" + name + ".json");
    const double stated = nlohmann::json::parse(file).at("duration").get<double>();
    EXPECT_NEAR(clip->length(), stated, 1.0 / kRate);

    double energy = 0.0;
    for (float sample : clip->samples()) {
      ASSERT_TRUE(std::isfinite(sample));
      ASSERT_LE(std::abs(sample), 1.0f);
      energy += static_cast<double>(sample) * sample;
    }
    // The peak alone would accept a single loud click. One sample of 0.5 among 10000 silent ones
    // passes it, but its root mean square is sqrt(0.25 / 10000) = 0.005 and fails the next check.
    EXPECT_GT(Peak(*clip, 0.0, clip->length()), 0.1f);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->frameCount())), 0.01);
  }
  const auto menu = library.Find("menu");
  ASSERT_TRUE(menu);
  EXPECT_GE(menu->length(), 8.0);
  EXPECT_LE(menu->length(), 16.0);
}

TEST(ClipSynth, SteadyToneHasItsFrequencyAndASweepGlidesBetweenItsEnds) {
  const auto steady = Synth(R"({"duration": 1, "layers": [{"freq": 440, "gain": 0.5}]})");
  ASSERT_TRUE(steady);
  EXPECT_NEAR(RisingZeroCrossings(*steady, 0.0, 1.0), 440, 2);

  const auto sweep =
      Synth(R"({"duration": 1, "layers": [{"wave": "triangle", "freq": [200, 800]}]})");
  ASSERT_TRUE(sweep);
  // Exponential: 200 Hz at the start, 400 Hz half way, 800 Hz at the end.
  EXPECT_NEAR(RisingZeroCrossings(*sweep, 0.0, 0.1), 21, 2);
  // The count is the integral of 200 × 4^t over the window: 200 × (4^0.55 - 4^0.45) / ln 4 is
  // about 40. A linear sweep would be at 500 Hz here and give 50. The last tenth comes to about
  // 75, inside the tolerance around 76.
  EXPECT_NEAR(RisingZeroCrossings(*sweep, 0.45, 0.55), 40, 2);
  EXPECT_NEAR(RisingZeroCrossings(*sweep, 0.9, 1.0), 76, 2);
}

TEST(ClipSynth, EnvelopeAndWindowShapeWhenALayerSounds) {
  // A square wave has the same magnitude throughout its cycle, so Peak reads the envelope
  // directly. With these numbers the attack runs from 0.2 to 0.3, the decay to 0.4, the sustain at
  // 0.5 × 0.5 = 0.25 to 0.6, and the release to 0.8.
  const auto clip = Synth(R"({"duration": 1, "layers": [{"wave": "square", "freq": 100, "gain": 0.5,
      "start": 0.2, "end": 0.8,
      "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2}}]})");
  ASSERT_TRUE(clip);
  EXPECT_EQ(Peak(*clip, 0.0, 0.2), 0.0f);
  EXPECT_EQ(Peak(*clip, 0.8, 1.0), 0.0f);
  // A tenth of the way into the attack the level is 0.1 × 0.5 = 0.05.
  EXPECT_NEAR(Peak(*clip, 0.2, 0.21), 0.05f, 0.01f);   // rising through the attack
  EXPECT_NEAR(Peak(*clip, 0.29, 0.31), 0.5f, 0.01f);   // full at the end of the attack
  EXPECT_NEAR(Peak(*clip, 0.45, 0.55), 0.25f, 0.01f);  // sustain
  // A straight release from 0.25 over 0.2 s is down to 0.0125 at 0.79 s.
  EXPECT_LT(Peak(*clip, 0.79, 0.8), 0.02f);            // released by the end
}

TEST(ClipSynth, LoudDescriptionsAreScaledBelowFullScaleInsteadOfClipped) {
  // Two layers at gain 1 under an overall gain of 3 add up to well over 5 before scaling. Clipping
  // would leave a peak of 1.0, which the tight tolerance around 0.98 tells apart from scaling.
  const auto clip = Synth(R"({"duration": 0.5, "gain": 3,
      "layers": [{"freq": 200, "gain": 1}, {"freq": 300, "gain": 1}]})");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(Peak(*clip, 0.0, 0.5), 0.98f, 1e-4f);
}

TEST(ClipSynth, RepeatPlaysTheLayersAgainAtEachIntervalWithItsPitchStep) {
  // Copies start at 0, 0.5 and 1.0 s and last 0.2 s. The second plays at 400 × 0.5 = 200 Hz, so
  // its 0.2 s hold 40 cycles against 80 in the first.
  const auto clip = Synth(R"({"duration": 1, "layers": [{"freq": 400, "end": 0.2}],
      "repeat": {"count": 3, "interval": 0.5, "pitchStep": 0.5}})");
  ASSERT_TRUE(clip);
  EXPECT_GT(Peak(*clip, 0.0, 0.2), 0.4f);
  EXPECT_EQ(Peak(*clip, 0.21, 0.5), 0.0f);
  EXPECT_GT(Peak(*clip, 0.5, 0.7), 0.4f);
  EXPECT_EQ(Peak(*clip, 0.71, 1.0), 0.0f);  // the third copy would start at the end
  EXPECT_NEAR(RisingZeroCrossings(*clip, 0.0, 0.2), 80, 2);
  EXPECT_NEAR(RisingZeroCrossings(*clip, 0.5, 0.7), 40, 2);
}

TEST(ClipSynth, TracksPlayNotesHoldsAndRestsAtTheTempo) {
  // 120 bpm, half a beat a step: 0.25 s per token; five tokens make 1.25 s.
  const auto clip = Synth(R"({"tempo": 120, "step": 0.5, "tracks": [
      {"wave": "sine", "gain": 0.5, "notes": "A4 - | . A5 Bb3"}]})");
  ASSERT_TRUE(clip);
  // The bar line takes no time; counted as a step it would make the clip 1.5 s long.
  EXPECT_NEAR(clip->length(), 1.25, 1.0 / kRate);
  EXPECT_NEAR(RisingZeroCrossings(*clip, 0.0, 0.5), 220, 2);  // A4 held for two steps
  EXPECT_EQ(Peak(*clip, 0.5, 0.75), 0.0f);
  EXPECT_NEAR(RisingZeroCrossings(*clip, 0.75, 1.0), 220, 2);  // A5
  EXPECT_NEAR(RisingZeroCrossings(*clip, 1.0, 1.25), 58, 2);   // Bb3 = 233 Hz
  // A held note runs on at full level where a restarted one would fade out and in.
  EXPECT_GT(Peak(*clip, 0.247, 0.253), 0.45f);
}

TEST(ClipSynth, SameDescriptionGivesTheSameSamples) {
  const std::string text = R"({"duration": 0.3, "layers": [{"wave": "noise", "freq": 3000}]})";
  const auto first = Synth(text);
  // The second call runs in the same process, so a noise generator that carried its state over
  // from the first would give different samples.
  const auto second = Synth(text);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->samples(), second->samples());
  // Keeps the comparison above from passing on two silent buffers.
  EXPECT_GT(Peak(*first, 0.0, 0.3), 0.1f);
}

// One failing description and the start of its message. The message may go on after that, for
// example with a range or the list of known waves.
struct BadCase {
  const char* text;
  const char* expected;
};

TEST(ClipSynth, BadDescriptionsFailNamingTheItem) {
  // Paths count list items from 0, but note steps from 1. The misspelt duration also leaves the
  // real one missing, yet the unknown item is what gets reported. The last case sits at the
  // longest allowed duration and asks for 2 layers × 64 copies of about 60 s, some 7680 s of tone,
  // so it fails on the total work.
  const BadCase cases[] = {
      {"not json", "clip: description: not valid JSON"},
      {"[1, 2]", "clip: description: expected a JSON object"},
      {"{}", "clip: layers: missing"},
      {R"({"duratoin": 1, "layers": [{"freq": 440}]})", "clip: duratoin: unknown item"},
      {R"({"layers": [{"freq": 440}]})", "clip: duration: missing"},
      {R"({"duration": "long", "layers": [{"freq": 440}]})", "clip: duration: expected a number"},
      {R"({"duration": 0, "layers": [{"freq": 440}]})", "clip: duration: 0 is outside [0.001, 60]"},
      {R"({"duration": 1e400, "layers": [{"freq": 440}]})",
       "clip: description: not valid JSON: number overflow"},
      {R"({"duration": 1, "layers": []})", "clip: layers: expected a list of layers"},
      {R"({"duration": 1, "layers": [3]})", "clip: layers[0]: expected a JSON object"},
      {R"({"duration": 1, "layers": [{"freq": 440}, {"wave": "sinus", "freq": 440}]})",
       "clip: layers[1].wave: unknown wave \"sinus\""},
      {R"({"duration": 1, "layers": [{"freq": 440, "gian": 1}]})",
       "clip: layers[0].gian: unknown item"},
      {R"({"duration": 1, "layers": [{"wave": "saw"}]})", "clip: layers[0].freq: missing"},
      {R"({"duration": 1, "layers": [{"freq": [440]}]})",
       "clip: layers[0].freq: expected [from, to]"},
      {R"({"duration": 1, "layers": [{"freq": [440, -1]}]})",
       "clip: layers[0].freq[1]: -1 is outside"},
      {R"({"duration": 1, "layers": [{"freq": 30000}]})", "clip: layers[0].freq: 30000 is outside"},
      {R"({"duration": 1, "layers": [{"freq": 440, "envelope": {"sustain": 2}}]})",
       "clip: layers[0].envelope.sustain: 2 is outside [0, 1]"},
      {R"({"duration": 1, "layers": [{"freq": 440, "envelope": {"hold": 2}}]})",
       "clip: layers[0].envelope.hold: unknown item"},
      {R"({"duration": 1, "layers": [{"freq": 440, "start": 0.5, "end": 0.2}]})",
       "clip: layers[0].end: must come after start"},
      {R"({"duration": 1, "layers": [{"freq": 440, "end": 2}]})",
       "clip: layers[0].end: 2 is outside [0, 1]"},
      {R"({"duration": 1, "layers": [{"freq": 440}], "repeat": {"count": 2.5, "interval": 0.1}})",
       "clip: repeat.count: expected a whole number"},
      {R"({"duration": 1, "layers": [{"freq": 440}], "repeat": {"count": 2}})",
       "clip: repeat.interval: missing"},
      {R"({"duration": 1, "layers": [{"freq": 440}], "tempo": 100})",
       "clip: tempo: only means something with tracks"},
      {R"({"tempo": 100, "tracks": [{"notes": "C5"}], "repeat": {"count": 2, "interval": 1}})",
       "clip: repeat: only means something with layers"},
      {R"({"tracks": [{"notes": "C5"}]})", "clip: tempo: missing"},
      {R"({"tempo": 100, "tracks": [{"notes": "C5 H5"}]})",
       "clip: tracks[0].notes: bad note \"H5\" at step 2"},
      {R"({"tempo": 100, "tracks": [{"notes": "C9"}]})",
       "clip: tracks[0].notes: bad note \"C9\" at step 1"},
      {R"({"tempo": 100, "tracks": [{"notes": "- C5"}]})",
       "clip: tracks[0].notes: \"-\" at step 1"},
      {R"({"tempo": 100, "tracks": [{"notes": " | "}]})", "clip: tracks[0].notes: no notes"},
      {R"({"tempo": 100, "tracks": [{"notes": 42}]})",
       "clip: tracks[0].notes: expected a text of notes"},
      {R"({"tempo": 100, "tracks": [{"notes": "C5"}, {"wave": "flute", "notes": "C5"}]})",
       "clip: tracks[1].wave: unknown wave \"flute\""},
      {R"({"duration": 60, "layers": [{"freq": 440}, {"freq": 440}],
           "repeat": {"count": 64, "interval": 0.01}})",
       "clip: layers: too much to render"},
  };
  for (const BadCase& bad : cases) {
    SCOPED_TRACE(bad.text);
    std::string error;
    EXPECT_FALSE(ClipSynth::Synthesize("clip", bad.text, &error));
    // Searching backwards from position 0 can match at the start only, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind(bad.expected, 0), 0u) << error;
  }
  // Callers may pass null when they don't want the message; the failure is still reported through
  // the result.
  EXPECT_FALSE(ClipSynth::Synthesize("clip", "{", nullptr));
}

// Gives a test its own empty folder, named after the test, so files written by one test are not
// loaded by another.
class ClipLibraryFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(LARNWICK_TEST_OUTPUT_DIR) / "clip-library" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clearing has to come before creating: a file left from an earlier run would otherwise be
    // loaded and change the counts. Removing a folder that does not exist is not an error.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // library is loaded.
    std::ofstream(folder_ / file) << text;
  }
  std::filesystem::path folder_;
};

TEST_F(ClipLibraryFolder, LoadsTheGoodFilesAndReportsTheBadOnesByFileAndItem) {
  Write("beep.json", R"({"duration": 0.1, "layers": [{"freq": 880}]})");
  Write("broken.json", R"({"duration": 0.1, "layers": [{"wave": "sinus", "freq": 880}]})");
  Write("empty.json", "");
  // Has no .json extension, so it must add neither a clip nor an error.
  Write("notes.txt", "not a description");

  const ClipLibrary library = ClipSynth::LoadClipLibrary(folder_.string());
  ASSERT_EQ(library.clips.size(), 1u);
  ASSERT_TRUE(library.Find("beep"));
  EXPECT_EQ(library.Find("beep")->name(), "beep");
  EXPECT_FALSE(library.Find("broken"));
  // The checks by index need the errors in file name order, broken before empty, which directory
  // iteration by itself does not promise.
  ASSERT_EQ(library.errors.size(), 2u);
  EXPECT_EQ(library.errors[0],
            (folder_ / "broken.json").string() +
                ": layers[0].wave: unknown wave \"sinus\" (sine, square, triangle, saw, noise)");
  // Compared as a prefix because the JSON parser's own wording follows.
  EXPECT_EQ(library.errors[1].rfind(
                (folder_ / "empty.json").string() + ": description: not valid JSON", 0),
            0u)
      << library.errors[1];
}

TEST_F(ClipLibraryFolder, AMissingFolderIsAnError) {
  const std::string missing = (folder_ / "nowhere").string();
  const ClipLibrary library = ClipSynth::LoadClipLibrary(missing);
  EXPECT_TRUE(library.clips.empty());
  EXPECT_EQ(library.errors, std::vector<std::string>{missing + ": not a folder"});
}

}  // namespace
}  // namespace engine
