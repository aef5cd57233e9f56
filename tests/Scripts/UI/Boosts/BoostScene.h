#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/UI/Input/Boosters/BoostBox.h"
#include "Scripts/UI/Input/Boosters/BoostSpeed.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/LocalAdsNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteLibrary.h"

namespace boost_test {

inline const char* const kLevel = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [
      {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}],
   "children": [{"prefab": "UiBoostButtons"}]}
]})";

/// Every broadcast game state, with how many boost log lines had been written by then.
class StateRecorder : public engine::Component {
 public:
  struct Heard {
    GameState state;
    std::size_t speedLines;
    std::size_t boxLines;
  };
  engine::LogCapture* log = nullptr;
  std::vector<Heard> heard;
  void Hear(GameState state) {
    heard.push_back({state, log->Count("boostSpeed button"), log->Count("boostBox button")});
  }
  std::size_t Count(GameState state) const {
    std::size_t n = 0;
    for (const Heard& h : heard) n += h.state == state;
    return n;
  }
};

/// One boost button of the template as a test reads it.
struct BoostView {
  BoostButton& boost;
  engine::Button& button;
  engine::Image& timerImage;
  engine::Label& timerText;
  engine::SceneObject& adsIcon;

  bool offered() const {
    return !boost.IsBoostRunning() && button.interactable && adsIcon.activeSelf() && !timerImage.enabled() &&
           !timerText.enabled() && timerImage.fillAmount() == 1.0f;
  }
  bool running() const {
    return boost.IsBoostRunning() && !button.interactable && !adsIcon.activeSelf() && timerImage.enabled() &&
           timerText.enabled();
  }
};

/// The real project scene and a level with the boost buttons, the services ready.
struct BoostScene {
  larnwick::testing::Harness h;
  std::filesystem::path file;
  GameManager* hub = nullptr;
  StateRecorder* recorder = nullptr;

  BoostScene() {
    h.world().Add(std::make_unique<engine::SpriteLibrary>());
    file = std::filesystem::temp_directory_path() /
           ("larnwick-boosts-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::ofstream(file) << kLevel;
    EXPECT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {file}));
    hub = &h.Get<GameManager>("GameManager");
    Record();
    h.Frames(3);
    recorder->heard.clear();  // initGame
  }
  ~BoostScene() { std::filesystem::remove(file); }

  /// Listens to the hub from a fresh object of the active scene.
  void Record() {
    recorder = &h.world().CreateObject("recorder").AddComponent<StateRecorder>();
    recorder->log = &h.log();
    hub->OnGameStateChanged.Subscribe(recorder, &StateRecorder::Hear);
  }

  engine::SceneObject& Object(const std::string& name) { return h.Object(name); }
  template <class T>
  T& Get(const std::string& name) {
    return h.Get<T>(name);
  }
  BoostView View(const std::string& name) {
    return {Get<BoostButton>(name), Get<engine::Button>(name), Get<engine::Image>(name + "TimerFill"),
            Get<engine::Label>(name + "TimerText"), Object(name + "AdMark")};
  }

  /// Clicks a button; the scripted network shows a rewarded ad, which is watched to the
  /// end (or closed early) and reported in the next frame.
  void Buy(engine::Button& button, bool watchToTheEnd = true) {
    h.ads().MakeReady(engine::AdType::Rewarded);
    button.Press();
    if (watchToTheEnd) h.ads().Complete();
    h.ads().Close();
    h.Frames(1);
  }
};

}  // namespace boost_test
