/*
 * Tests the AudioSource component together with the mixer and the clip library behind it. The
 * fixture builds a headless world with audio installed and a source on an inactive object, so a
 * test can set fields before the source is first enabled. Sound is checked through numbers: mixed
 * samples, voice counts, play times and the mixer's history. Log messages are captured, since
 * refused plays and bad clip names are reported there.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/json/JsonText.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::shared_ptr<const AudioClip> Constant(const std::string& name, float value, double seconds) {
  // With every sample at the same value, the expected mix is plain arithmetic, whatever the play
  // position.
  return std::make_shared<const AudioClip>(
      name, AudioClip::kSampleRate,
      std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), value));
}

/// The next mono sample of the whole mix.
float MixOne(AudioSystem& audio) {
  // The start value is one that no mix in these tests gives, so a Mix that writes nothing is
  // noticed.
  float sample = -7.0f;
  audio.mixer().Mix(&sample, 1, 1);
  return sample;
}

/// A headless world with the shipped clips and one object holding an AudioSource,
/// built inactive so a test can set it up before its first OnEnable.
class AudioWorld : public ::testing::Test {
 protected:
  // Members are set up in the order they are declared: the world, the capture on its log, the
  // audio system, then the object. The capture therefore also hears messages logged while the
  // clips load, and audio is there before a source exists.
  AudioWorld() : capture(world.log()), audio(InstallAudio(world, LARNWICK_ASSETS_DIR "/audio", true)) {
    // Must come before AddComponent; on an active object the source could be enabled before the
    // test has set its clip.
    object.SetActive(false);
    source = &object.AddComponent<AudioSource>();
  }

  World world;
  LogCapture capture;
  AudioSystem& audio;
  SceneObject& object = world.CreateObject("Speaker");
  AudioSource* source = nullptr;
};

TEST_F(AudioWorld, PlaysOnEnableAndADisabledSourceIsSilentAndRefusesToPlay) {
  source->SetClip(Constant("hum", 0.2f, 5.0));
  source->SetLoop(true);
  object.SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "playOnAwake starts the clip when the source is enabled";
  world.RunFrame(kFrame);
  EXPECT_GT(source->time(), 0.0);

  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  source->PlayOneShot(Constant("tick", 0.1f, 1.0));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
  // One warning for the refused Play and one for the refused PlayOneShot.
  EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 2u);

  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_DOUBLE_EQ(source->time(), 0.0) << "re-enabling starts the clip from its beginning";
  object.SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "an inactive object's source is silent";

  // Reactivating the object started the clip before; with this flag off the same step must leave
  // it silent.
  source->SetPlayOnAwake(false);
  object.SetActive(true);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioWorld, VolumePitchAndLoopReachEveryVoiceAlreadySounding) {
  source->SetPlayOnAwake(false);
  object.SetActive(true);
  source->SetClip(Constant("main", 0.2f, 0.1));
  source->Play();
  source->PlayOneShot(Constant("shot", 0.4f, 0.1), 0.5f);
  // The main clip gives 0.2 and the one-shot 0.4 times its own volume of 0.5, again 0.2.
  EXPECT_NEAR(MixOne(audio), 0.2f + 0.2f, 1e-5f);

  source->SetVolume(0.5f);
  // The source's volume scales the one-shot on top of the one-shot's own: 0.4 becomes 0.2.
  EXPECT_NEAR(MixOne(audio), 0.5f * (0.2f + 0.2f), 1e-5f);

  // At pitch 2 both voices cover their 0.1 s in 0.05 s; looping keeps only the main one.
  source->SetPitch(2.0f);
  source->SetLoop(true);
  // 0.06 s at pitch 2 covers 0.12 s of sound. The one-shot ends at 0.1 s, while the looping clip
  // wraps round to about 0.02 s.
  audio.Pump(0.06);
  EXPECT_EQ(audio.mixer().voiceCount(), 1u);
  EXPECT_TRUE(source->isPlaying());
  source->SetLoop(false);
  // From about 0.02 s another 0.12 s passes the clip's end at 0.1 s. With looping off it stops
  // there, which shows that the change reached a voice already playing.
  audio.Pump(0.06);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioWorld, SettersKeepValuesInRangeAndIgnoreNonsense) {
  object.SetActive(true);
  // Finite values are clamped to the nearest limit: 3 becomes 1 and a pitch of -1 becomes the
  // smallest pitch. Not-a-number and infinity are ignored and the last value stays, so infinity
  // does not turn into the largest pitch.
  source->SetVolume(3.0f);
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetPitch(-1.0f);
  EXPECT_EQ(source->pitch(), MixerSource::kMinPitch);
  source->SetPitch(std::numeric_limits<float>::infinity());
  EXPECT_EQ(source->pitch(), MixerSource::kMinPitch);
}

TEST_F(AudioWorld, DestroyingTheSourceOrItsObjectStopsItsVoices) {
  object.SetActive(true);
  // Ten seconds long, so within the two frames below a voice can vanish through the destruction
  // but not by reaching its end.
  source->PlayOneShot(Constant("long", 0.3f, 10.0));
  SceneObject& other = world.CreateObject("Other");
  AudioSource& second = other.AddComponent<AudioSource>();
  second.PlayOneShot(Constant("long", 0.3f, 10.0));
  ASSERT_EQ(audio.mixer().voiceCount(), 2u);

  world.Destroy(*source);
  // The voice count is read after a frame has run, which gives the destruction time to be carried
  // out.
  world.RunFrame(kFrame);
  EXPECT_EQ(audio.mixer().voiceCount(), 1u);
  world.Destroy(other);
  world.RunFrame(kFrame);
  EXPECT_EQ(audio.mixer().voiceCount(), 0u);
}

TEST_F(AudioWorld, VoicesMoveOnByRealTimeOnceAFrameEvenWhileTimeStandsStill) {
  object.SetActive(true);
  world.SetTimeScale(0.0f);
  source->PlayOneShot(Constant("blip", 0.3f, 0.1));
  for (int frame = 1; frame <= 7; ++frame) {
    world.RunFrame(kFrame);
    // 0.1 s is six frames of 1/60 s. After five the voice has played about 0.083 s and still
    // sounds, after six it is done. Voices moved twice a frame would end after three, and voices
    // on scaled time would not end at all.
    EXPECT_EQ(source->isPlaying(), frame < 6) << "after frame " << frame;
  }
}

/// Instantiates a one-object template whose AudioSource has these fields.
SceneObject& WithFields(World& world, const std::string& fields) {
  const std::string text =
      R"({"name": "Speaker", "components": [{"type": "AudioSource", "fields": )" + fields + "}]}";
  // Goes through the JSON parser and a Prefab, the way of a template, so the fields are read by
  // the loader and not set by the test.
  JsonParseResult parsed = ParseJson(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  return world.Instantiate(Prefab("Speaker", *parsed.value), glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
}

TEST_F(AudioWorld, SceneFilesNameClipsAndSetTheSourcesFields) {
  SceneObject& speaker =
      WithFields(world, R"({"clip": "click", "volume": 0.4, "pitch": 1.5, "loop": true, "playOnAwake": true})");
  AudioSource& loaded = *speaker.GetComponent<AudioSource>();
  ASSERT_NE(loaded.clip(), nullptr);
  EXPECT_EQ(loaded.clip()->name(), "click");
  // Compares the pointers, so an equal copy of the clip would not pass.
  EXPECT_EQ(loaded.clip(), audio.FindClip("click")) << "clips are shared, not copied";
  EXPECT_TRUE(loaded.loop());
  EXPECT_TRUE(loaded.isPlaying());
  const std::vector<PlayRecord> history = audio.mixer().history();
  // One record means that loading started the clip once. Its volume and pitch show that the fields
  // were applied before the play began.
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].clipName, "click");
  EXPECT_FLOAT_EQ(history[0].volume, 0.4f);
  EXPECT_FLOAT_EQ(history[0].pitch, 1.5f);
  EXPECT_TRUE(capture.Texts(LogLevel::Error).empty());
}

TEST_F(AudioWorld, AnUnknownClipNameIsALoadErrorNamingIt) {
  SceneObject& speaker = WithFields(world, R"({"clip": "klick"})");
  // The bad field does not cost the object its component; the source is there with no clip.
  EXPECT_EQ(speaker.GetComponent<AudioSource>()->clip(), nullptr);
  const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("AudioSource.clip"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("unknown audio clip 'klick'"), std::string::npos) << errors[0];
}

TEST(AudioSystem, AWorldWithoutAudioReportsClipFieldsAndKeepsSourcesSilent) {
  World world;
  LogCapture capture(world.log());
  // No InstallAudio was called on this world, so the clip name cannot be looked up and the source
  // gets no voice in a mixer.
  SceneObject& speaker = WithFields(world, R"({"clip": "click"})");
  AudioSource& source = *speaker.GetComponent<AudioSource>();
  source.PlayOneShot(Constant("blip", 0.3f, 0.1));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.sourceId(), 0);
  // The two levels keep the causes apart: the field that could not be loaded is an error, the
  // silent source a warning.
  ASSERT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Error)[0].find("no AudioSystem"), std::string::npos);
  EXPECT_EQ(capture.Texts(LogLevel::Warning).size(), 1u) << "one warning that the source stays silent";
}

TEST(AudioSystem, LogsEveryClipThatFailsWithItsFileAndKeepsTheRest) {
  const std::filesystem::path folder = std::filesystem::path(LARNWICK_TEST_OUTPUT_DIR) / "audio-system-clips";
  // Files left from an earlier run would be loaded as clips too and could add errors to the count.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "good.json") << R"({"duration": 0.1, "layers": [{"freq": 440}]})";
  std::ofstream(folder / "bad.json") << R"({"duration": 0.1, "layers": [{"wave": "sinus", "freq": 440}]})";

  World world;
  // Attached before the install, because the clip files are read and their errors logged in that
  // call.
  LogCapture capture(world.log());
  AudioSystem& audio = InstallAudio(world, folder, true);
  EXPECT_NE(audio.FindClip("good"), nullptr);
  EXPECT_EQ(audio.FindClip("bad"), nullptr);
  const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad.json"), std::string::npos) << errors[0];
  // The message leads to the exact field, here the wave of the first layer, whose name is not a
  // known one.
  EXPECT_NE(errors[0].find("layers[0].wave"), std::string::npos) << errors[0];

  // The addresses are compared: references handed out by the first install must stay valid after a
  // second.
  EXPECT_EQ(&InstallAudio(world, folder, true), &audio) << "a second install keeps the first system";
}

}  // namespace
}  // namespace engine
