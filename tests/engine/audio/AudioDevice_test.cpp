/*
 * Tests how the audio device opens, falls back and moves the mixer's voices on. The SDL driver is
 * chosen through an environment variable, which has to be set before a device is built. An open
 * device pulls frames from the mixer on its own thread, so tests wait for a frame count; without
 * one, Pump moves the voices on by the seconds it is given.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // A variable that did not exist before is removed again; setting it to an empty text would not
    // be the same state.
    if (old_) {
      setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      unsetenv(name_.c_str());
    }
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

std::shared_ptr<const AudioClip> Tone(double seconds) {
  return std::make_shared<const AudioClip>(
      "tone", AudioClip::kSampleRate,
      std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), 0.25f));
}

/// Waits (a few seconds at most) for the device's thread to have pulled `frames`.
bool WaitForFrames(const AudioDevice& device, std::uint64_t frames) {
  // The limit makes a device that never pulls fail the test instead of hanging it. The steady
  // clock is not moved by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (device.framesPulled() < frames) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AudioDevice, TheDummyDriverOpensAndPullsFromTheMixer) {
  // Declared first and so destroyed last: the variable keeps its value until the devices below are
  // closed.
  const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  Mixer mixer;
  MixerSource source = mixer.CreateSource();
  // Longer than the longest wait of five seconds, so the voice does not run out while the test
  // watches its time.
  source.SetClip(Tone(30.0));
  source.Play();
  {
    Log log;
    AudioDevice device(mixer, &log);
    ASSERT_TRUE(device.isOpen()) << device.error();
    EXPECT_EQ(device.driver(), "dummy");
    EXPECT_EQ(device.error(), "");
    EXPECT_GT(device.sampleRate(), 0);
    EXPECT_GT(device.channels(), 0);
    EXPECT_EQ(mixer.outputRate(), device.sampleRate());
    ASSERT_TRUE(WaitForFrames(device, 4096));
    EXPECT_GT(source.time(), 0.0);

    // The device keeps time itself: pumping does not move voices on twice.
    const double before = source.time();
    device.Pump(10.0);
    // If Pump counted, the time would jump by 10 s. The margin of 5 s leaves room for what the
    // device's thread plays in the meantime.
    EXPECT_LT(source.time() - before, 5.0);
  }
  // Closing gives the driver back, so another device can open after it.
  Log log;
  AudioDevice again(mixer, &log);
  EXPECT_TRUE(again.isOpen()) << again.error();
}

TEST(AudioDevice, FallsBackToTheDummyDriverWhenTheDefaultCannotOpen) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Mixer mixer;
  Log log;
  LogCapture capture(log);
  AudioDevice device(mixer, &log);
  ASSERT_TRUE(device.isOpen()) << device.error();
  EXPECT_EQ(device.driver(), "dummy");
  // The device is open, yet the error still tells why the default driver was not used.
  EXPECT_EQ(device.error().rfind("default audio driver: ", 0), 0u) << device.error();
  ASSERT_EQ(capture.Texts(LogLevel::Info).size(), 1u);
  EXPECT_NE(capture.Texts(LogLevel::Info)[0].find("using the dummy driver"), std::string::npos);
  EXPECT_TRUE(WaitForFrames(device, 1024));
}

TEST(AudioDevice, RunsWithoutADeviceWhenTheFallbackFailsTooAndPumpMovesVoicesOn) {
  const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  Mixer mixer;
  Log log;
  LogCapture capture(log);
  AudioDevice::Settings settings;
  // Both names are unknown, so neither the first attempt nor the fallback can open.
  settings.fallbackDriver = "no-such-fallback";
  AudioDevice device(mixer, &log, settings);
  EXPECT_FALSE(device.isOpen());
  EXPECT_EQ(device.driver(), "");
  EXPECT_EQ(device.sampleRate(), 0);
  ASSERT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
  const std::string warning = capture.Texts(LogLevel::Warning)[0];
  EXPECT_NE(warning.find("no-such-fallback audio driver: "), std::string::npos) << warning;
  EXPECT_NE(warning.find("running without sound"), std::string::npos) << warning;

  MixerSource source = mixer.CreateSource();
  source.SetClip(Tone(1.0));
  source.Play();
  // With no thread pulling, this call is what moves the voice: 0.25 s pumped gives a play time of
  // 0.25 s.
  device.Pump(0.25);
  EXPECT_NEAR(source.time(), 0.25, 1e-6);
}

TEST(NullAudioDevice, PumpMovesTheMixersVoicesOnBySeconds) {
  Mixer mixer;
  NullAudioDevice device(mixer);
  MixerSource source = mixer.CreateSource();
  source.SetClip(Tone(0.5));
  source.Play();
  EXPECT_FALSE(device.isOpen());
  device.Pump(0.2);
  EXPECT_NEAR(source.time(), 0.2, 1e-6);
  // 0.2 s and 0.4 s add up to 0.6 s, past the end of the 0.5 s tone, so the voice stops by itself.
  device.Pump(0.4);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
