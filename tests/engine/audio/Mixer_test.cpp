/*
 * Plays clips through source handles and checks both the mixed samples and the state the mixer
 * reports. Clips of one constant value make an output sample the sum of the sounding voices'
 * levels, while ramp clips reveal the position a voice reads from. Playback moves on when a test
 * calls Mix or Advance, so voices end at repeatable points. The two calls share the same
 * positions, and several tests alternate them to check a moment and then skip ahead.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int kRate = AudioClip::kSampleRate;

// The value is the same at each position, so interpolation and looping don't change it and the
// expected output depends on volumes and voice count alone. The length is cut to whole frames.
std::shared_ptr<const AudioClip> Constant(const std::string& name, float value, double seconds) {
  return std::make_shared<const AudioClip>(
      name, kRate, std::vector<float>(static_cast<std::size_t>(seconds * kRate), value));
}

/// Sample i is i × 0.01, so the mixed value tells where a voice read the clip.
std::shared_ptr<const AudioClip> Ramp(std::size_t frames) {
  // The longest ramp used here has 100 frames and ends at 0.99, so the clipping at 1 does not
  // disturb the readings.
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) samples[i] = 0.01f * static_cast<float>(i);
  return std::make_shared<const AudioClip>("ramp", kRate, std::move(samples));
}

/// Mixes `frames` mono frames.
std::vector<float> MixMono(Mixer& mixer, int frames) {
  // The filler lies outside the output range, so a frame that Mix skips, or adds to instead of
  // overwriting, shows up in the comparison.
  std::vector<float> out(static_cast<std::size_t>(frames), -7.0f);
  mixer.Mix(out.data(), frames, 1);
  return out;
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
  // The loop below indexes both vectors by the size of the first, so a length mismatch has to stop
  // here.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i;
}

TEST(Mixer, VoicesAddUpOnEveryChannelAndTheSumIsClipped) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  const auto clip = Constant("hum", 0.3f, 1.0);
  source.SetClip(clip);
  source.Play();
  source.PlayOneShot(clip);
  source.PlayOneShot(clip);
  // The main voice and two one-shots; all three share one clip.
  EXPECT_EQ(mixer.voiceCount(), 3u);

  std::vector<float> stereo(4);
  // Two frames of two channels fill the four floats, and each channel gets the full sum of 3 × 0.3
  // = 0.9.
  mixer.Mix(stereo.data(), 2, 2);
  ExpectSamples(stereo, {0.9f, 0.9f, 0.9f, 0.9f});

  MixerSource other = mixer.CreateSource();
  other.PlayOneShot(clip);
  // The fourth voice takes the sum to 1.2, which is cut to 1.0.
  ExpectSamples(MixMono(mixer, 2), {1.0f, 1.0f});
}

TEST(Mixer, PitchAndOutputRateResampleByLinearInterpolation) {
  struct Case {
    float pitch;
    int outputRate;
    std::vector<float> expected;
  };
  // A voice advances by pitch × clip rate / output rate frames for each output frame. Pitch 0.5 at
  // twice the rate steps by 0.25, which reads 0.0025 from between the first two frames.
  const Case cases[] = {
      {1.0f, kRate, {0.0f, 0.01f, 0.02f, 0.03f}},
      {0.5f, kRate, {0.0f, 0.005f, 0.01f, 0.015f}},
      {1.5f, kRate, {0.0f, 0.015f, 0.03f, 0.045f}},
      {1.0f, kRate / 2, {0.0f, 0.02f, 0.04f, 0.06f}},
      {0.5f, kRate * 2, {0.0f, 0.0025f, 0.005f, 0.0075f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << ", output " << c.outputRate);
    Mixer mixer;
    mixer.SetOutputRate(c.outputRate);
    MixerSource source = mixer.CreateSource();
    source.SetPitch(c.pitch);
    source.PlayOneShot(Ramp(100));
    ExpectSamples(MixMono(mixer, 4), c.expected);
  }
}

TEST(Mixer, VolumeChangesReachOneShotsAlreadySounding) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  // The one-shot's own scale stays with its voice and is multiplied by the source's current volume
  // at mixing: 0.5 × 0.8 × 1 = 0.4 here, and 0.3 once the volume is 0.75.
  source.PlayOneShot(Constant("hum", 0.5f, 1.0), 0.8f);
  ExpectSamples(MixMono(mixer, 1), {0.4f});
  // A fade of the source's volume fades the one-shot with it.
  for (float volume : {0.75f, 0.5f, 0.25f, 0.0f}) {
    source.SetVolume(volume);
    ExpectSamples(MixMono(mixer, 1), {0.4f * volume});
  }
  // A voice at volume 0 is silent but still playing.
  EXPECT_TRUE(source.isPlaying());
}

TEST(Mixer, PitchChangesReachOneShotsAlreadySounding) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetPitch(2.0f);
  source.PlayOneShot(Ramp(100));
  ExpectSamples(MixMono(mixer, 3), {0.0f, 0.02f, 0.04f});
  source.SetPitch(0.5f);
  // The first mix read frames 0, 2 and 4 and left the voice at 6. The new pitch applies from there
  // without a jump, giving 6, 6.5 and 7.
  ExpectSamples(MixMono(mixer, 3), {0.06f, 0.065f, 0.07f});
}

TEST(Mixer, AOneShotStartedFastSlowsDownWhenThePitchDrops) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetPitch(1.1f);
  source.PlayOneShot(Constant("squeak", 0.5f, 1.0));
  mixer.Advance(0.5);     // 0.55 s of the clip played; 0.409 s to go at 1.1
  source.SetPitch(0.9f);  // now 0.5 s to go
  // The voice is now at 0.55 + 0.45 × 0.9 = 0.955 s of its 1 s clip. At the old pitch it would
  // have reached 1.045 and ended.
  mixer.Advance(0.45);
  EXPECT_TRUE(source.isPlaying());
  mixer.Advance(0.06);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Mixer, OneShotsOverlapEachOtherAndTheMainVoice) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Constant("long", 0.1f, 2.0));
  source.Play();
  source.PlayOneShot(Constant("short", 0.1f, 0.5));
  mixer.Advance(0.25);
  source.PlayOneShot(Constant("short", 0.1f, 0.5));
  ExpectSamples(MixMono(mixer, 1), {0.3f});

  mixer.Advance(0.3);  // the first one-shot has ended, the second goes on
  ExpectSamples(MixMono(mixer, 1), {0.2f});
  // At 0.85 s the second one-shot, started at 0.25 and 0.5 s long, is over too, which leaves the
  // main voice.
  mixer.Advance(0.3);
  ExpectSamples(MixMono(mixer, 1), {0.1f});
  EXPECT_TRUE(source.isPlaying());
  // The three single-frame mixes moved the voice on as well, so the time is slightly above 0.85.
  EXPECT_NEAR(source.time(), 0.85, 1e-3);
}

TEST(Mixer, OneShotsKeepTheSourceAudibleWithoutAMainVoice) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.PlayOneShot(Constant("blip", 0.2f, 0.1));
  EXPECT_TRUE(source.isPlaying());
  // The time is that of the main voice, so it stays 0 while one-shots alone are sounding.
  EXPECT_EQ(source.time(), 0.0);
  mixer.Advance(0.11);
  EXPECT_FALSE(source.isPlaying());
}

TEST(Mixer, ALoopingMainVoiceWrapsWhileOneShotsPlayOnce) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  const auto clip = Constant("tune", 0.2f, 0.5);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(clip);
  // The main voice wraps at 0.5 s and stands at 0.25, while the one-shot of the same clip ends
  // there. Looping belongs to the main voice alone.
  mixer.Advance(0.75);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25, 1e-6);
  EXPECT_EQ(mixer.voiceCount(), 1u);

  // Turning the loop off lets the main voice run to its end.
  source.SetLoop(false);
  // Goes from 0.25 to 0.45 of the 0.5 s clip; the next step of 0.1 passes the end, and the time
  // falls back to 0.
  mixer.Advance(0.2);
  EXPECT_TRUE(source.isPlaying());
  mixer.Advance(0.1);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0);
}

TEST(Mixer, ALoopingVoiceBlendsItsEndIntoItsStartWhenMixed) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Ramp(4));
  source.SetLoop(true);
  source.Play();
  // Six frames over a clip of four leave the voice at frame 2, where the half-speed part picks up.
  ExpectSamples(MixMono(mixer, 6), {0.0f, 0.01f, 0.02f, 0.03f, 0.0f, 0.01f});
  source.SetPitch(0.5f);
  // At 2.5 frames in: between 0.02 and 0.03; at 3.5, between the last frame and the first.
  mixer.Advance(1.0 / kRate);
  // Positions 2.5, 3 and 3.5; the last blends 0.03 with the first frame's 0 into 0.015.
  ExpectSamples(MixMono(mixer, 3), {0.025f, 0.03f, 0.015f});
}

TEST(Mixer, AOneTimeVoiceEndsAfterItsLastFrame) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Ramp(3));
  source.Play();
  // Without looping the last frame sounds at its full 0.02, and the rest of the buffer is written
  // as silence.
  ExpectSamples(MixMono(mixer, 5), {0.0f, 0.01f, 0.02f, 0.0f, 0.0f});
  EXPECT_FALSE(source.isPlaying());
}

TEST(Mixer, PlayRestartsTheMainVoiceInsteadOfAddingOne) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Constant("tune", 0.2f, 1.0));
  source.Play();
  mixer.Advance(0.4);
  EXPECT_NEAR(source.time(), 0.4, 1e-6);
  source.Play();
  EXPECT_EQ(source.time(), 0.0);
  EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(Mixer, PlayWithoutAClipDoesNothing) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_FALSE(source.isPlaying());
  // Neither call starts a voice, so neither leaves a record.
  EXPECT_TRUE(mixer.history().empty());
}

TEST(Mixer, ReplacingTheClipSilencesTheMainVoiceOnly) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Constant("old", 0.2f, 1.0));
  source.Play();
  source.PlayOneShot(Constant("blip", 0.1f, 1.0));
  // Setting a clip ends the main voice but does not start the new clip. The one-shot plays a clip
  // of its own and goes on at 0.1.
  source.SetClip(Constant("new", 0.2f, 1.0));
  ExpectSamples(MixMono(mixer, 1), {0.1f});
  EXPECT_EQ(source.time(), 0.0);
}

TEST(Mixer, StopSilencesTheMainVoiceAndEveryOneShotOfThatSourceOnly) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  MixerSource other = mixer.CreateSource();
  const auto clip = Constant("hum", 0.2f, 1.0);
  source.SetClip(clip);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(clip);
  source.PlayOneShot(clip);
  other.PlayOneShot(clip);

  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(other.isPlaying());
  ExpectSamples(MixMono(mixer, 1), {0.2f});
}

TEST(Mixer, DestroyingASourceStopsItsVoicesAndMovingItKeepsThem) {
  Mixer mixer;
  const auto clip = Constant("hum", 0.2f, 1.0);
  // Declared outside the block so that it outlives the handle it is moved from. Until then it
  // refers to no source.
  MixerSource kept;
  {
    MixerSource source = mixer.CreateSource();
    source.SetVolume(0.5f);
    source.PlayOneShot(clip);
    // After the move the old handle no longer owns the source, so its destruction at the end of
    // the block leaves the voice alone. The dropped handle still owns its source and takes its
    // voice with it.
    kept = std::move(source);
    MixerSource dropped = mixer.CreateSource();
    dropped.PlayOneShot(clip);
    EXPECT_EQ(mixer.voiceCount(), 2u);
  }
  EXPECT_EQ(mixer.voiceCount(), 1u);
  EXPECT_TRUE(kept.isPlaying());
  EXPECT_EQ(kept.volume(), 0.5f);
  ExpectSamples(MixMono(mixer, 1), {0.1f});

  // Assigning an empty handle releases the source held until now, which stops its voice.
  kept = MixerSource();
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, AHandleThatOutlivesItsMixerDoesNothing) {
  // Must be declared before the inner block so that the mixer is destroyed first. The calls after
  // it then have no mixer to reach and fall back to doing nothing, false or 0.
  MixerSource orphan;
  {
    Mixer mixer;
    orphan = mixer.CreateSource();
    orphan.PlayOneShot(Constant("hum", 0.2f, 1.0));
  }
  orphan.SetVolume(0.3f);
  orphan.Play();
  orphan.Stop();
  EXPECT_FALSE(orphan.isPlaying());
  EXPECT_EQ(orphan.time(), 0.0);
}

TEST(Mixer, ParametersAreKeptInTheirRanges) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float set;
    float volume;
    float pitch;
  };
  // One number goes to both setters to show their different ranges: 2.0 is cut to volume 1 but is
  // a valid pitch, while 0 and -1 both end at the lowest pitch.
  const Case cases[] = {
      {0.4f, 0.4f, 0.4f},
      {2.0f, 1.0f, 2.0f},
      {10.0f, 1.0f, MixerSource::kMaxPitch},
      {-1.0f, 0.0f, MixerSource::kMinPitch},
      {0.0f, 0.0f, MixerSource::kMinPitch},
  };
  for (const Case& c : cases) {
    source.SetVolume(c.set);
    source.SetPitch(c.set);
    EXPECT_EQ(source.volume(), c.volume) << c.set;
    EXPECT_EQ(source.pitch(), c.pitch) << c.set;
  }
  source.SetVolume(0.5f);
  source.SetPitch(1.5f);
  // Values that are not finite are ignored, not clamped: an infinite pitch keeps 1.5 and does not
  // become the maximum.
  source.SetVolume(nan);
  source.SetPitch(nan);
  source.SetPitch(inf);
  EXPECT_EQ(source.volume(), 0.5f);
  EXPECT_EQ(source.pitch(), 1.5f);

  source.PlayOneShot(Constant("hum", 0.5f, 1.0), -3.0f);
  // A scale that is NaN has to count as silence, because one NaN sample would turn the whole sum
  // into NaN.
  source.PlayOneShot(Constant("hum", 0.5f, 1.0), nan);
  ExpectSamples(MixMono(mixer, 1), {0.0f});
}

TEST(Mixer, HistoryRecordsPlaysOneShotsAndStopsWithTheirVolumeAndPitch) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Constant("music", 0.1f, 1.0));
  source.SetVolume(0.5f);
  source.SetPitch(1.2f);
  source.Play();
  source.PlayOneShot(Constant("click", 0.1f, 0.1), 0.5f);
  source.Stop();

  using Kind = PlayRecord::Kind;
  // A one-shot is recorded at the volume it is heard at, 0.5 × 0.5 = 0.25. Stopping adds one
  // record, for the main clip, although the one-shot was sounding too.
  const std::vector<PlayRecord> expected = {
      {source.id(), "music", 0.5f, 1.2f, false, Kind::Play},
      {source.id(), "click", 0.25f, 1.2f, true, Kind::OneShot},
      {source.id(), "music", 0.5f, 1.2f, false, Kind::Stop},
  };
  EXPECT_EQ(mixer.history(), expected);
  EXPECT_NE(source.id(), mixer.CreateSource().id());
  mixer.ClearHistory();
  EXPECT_TRUE(mixer.history().empty());
}

TEST(Mixer, HistoryKeepsOnlyTheLatestEntries) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  for (int i = 0; i < 1005; ++i) {
    source.PlayOneShot(std::make_shared<const AudioClip>("clip" + std::to_string(i), kRate,
                                                         std::vector<float>(10, 0.0f)));
  }
  const std::vector<PlayRecord> history = mixer.history();
  ASSERT_EQ(history.size(), Mixer::kHistoryLimit);
  // Of 1005 plays the first five have been dropped, so the oldest entry left is number 5.
  EXPECT_EQ(history.front().clipName, "clip5");
  EXPECT_EQ(history.back().clipName, "clip1004");
}

TEST(Mixer, TooManyVoicesStealTheOldestOneShotFirst) {
  Mixer mixer;
  MixerSource music = mixer.CreateSource();
  music.SetClip(Constant("music", 0.0f, 1.0));
  // The music is the oldest voice of all, so choosing by age alone would end it first.
  music.Play();
  MixerSource effects = mixer.CreateSource();
  for (std::size_t i = 0; i < Mixer::kMaxVoices + 5; ++i) {
    effects.PlayOneShot(Constant("blip" + std::to_string(i), 0.0f, 1.0));
    // The small step gives the one-shots different ages. The steps must add up to less than the
    // clips' 1 s, or the music would end by itself.
    mixer.Advance(0.001);
  }
  EXPECT_EQ(mixer.voiceCount(), Mixer::kMaxVoices);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_NEAR(music.time(), 0.001 * (Mixer::kMaxVoices + 5), 1e-6);
}

TEST(Mixer, BadMixAndAdvanceArgumentsAreIgnored) {
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  source.SetClip(Constant("hum", 0.2f, 1.0));
  source.Play();
  mixer.Mix(nullptr, 16, 2);
  // Starts outside the output range, so any write by the calls below would show.
  float one = 5.0f;
  mixer.Mix(&one, 0, 2);
  mixer.Mix(&one, 1, 0);
  mixer.Advance(-1.0);
  mixer.Advance(std::numeric_limits<double>::quiet_NaN());
  // A rate of 0 would make the resampling step meaningless; the mixer keeps the rate it had, by
  // default that of the clips.
  mixer.SetOutputRate(0);
  EXPECT_EQ(one, 5.0f);
  EXPECT_EQ(source.time(), 0.0);
  EXPECT_EQ(mixer.outputRate(), kRate);
}

}  // namespace
}  // namespace engine
