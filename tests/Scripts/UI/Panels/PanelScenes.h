#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace panels_test {

/// The UI templates of the menu and the level, placed under a canvas as the game's
/// scenes place them, beside a scene controller.
inline std::string SceneFile(const std::string& canvasChildren, const std::string& extraObjects = "") {
  return R"({"objects": [
    {"name": "SceneController", "components": [{"type": "SceneController"}]},
    {"name": "Canvas", "components": [
      {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080],
                                          "matchWidthOrHeight": 0.5}}],
     "children": [)" +
         canvasChildren + "]}" + extraObjects + "]}";
}

inline const char* kMenuUi =
    R"({"prefab": "UiButtonStart"}, {"prefab": "UiButtonSettings"}, {"prefab": "UiCoinsPopup"},
       {"prefab": "UiPanelOptions"})";
// The customisation screen's references, to objects of the menu.
inline const char* kMenuObjects = R"(,
    {"name": "Customization", "components": [{"type": "CharacterCustomization", "fields": {
      "adsBtnBodyColor": "coinsPopupAdsButton", "adsBtnTshirtColor": "coinsPopupAdsButton",
      "adsBtnPantColor": "coinsPopupAdsButton", "adsBtnBootColor": "coinsPopupAdsButton",
      "adsBtnHairColor": "coinsPopupAdsButton", "contentBodyColor": "coinsPopupPanel",
      "contentTshirtColor": "coinsPopupPanel", "contentPantColor": "coinsPopupPanel",
      "contentBootColor": "coinsPopupPanel", "contentHairColor": "coinsPopupPanel"}}]})";
inline const char* kLevelUi =
    R"({"prefab": "UiPanelLose"}, {"prefab": "UiPanelWin"}, {"prefab": "UiPanelPause"}, {"prefab": "UiInterTimer"})";

/// A booted game on the real project scene (the hub, the sound manager, the coins)
/// whose menu and level hold the templates; the services are ready and the record
/// loaded when the constructor returns.
struct Game {
  larnwick::testing::Harness h;
  std::filesystem::path dir;

  explicit Game(bool inLevel, const std::string& language = "en") : h(WithLanguage(language)) {
    dir = std::filesystem::temp_directory_path() /
          ("larnwick-panels-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "menu.json") << SceneFile(kMenuUi, kMenuObjects);
    std::ofstream(dir / "level.json") << SceneFile(kLevelUi);
    EXPECT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json",
                       {dir / "menu.json", dir / "level.json"}));
    h.Frames(3);
    if (inLevel) {
      h.world().LoadScene(1);
      h.Frames(1);
    }
    EXPECT_TRUE(hub().HasPlayerData());
  }
  ~Game() { std::filesystem::remove_all(dir); }

  static larnwick::testing::Harness::Options WithLanguage(const std::string& language) {
    larnwick::testing::Harness::Options options;
    options.language = language;
    return options;
  }

  GameManager& hub() { return h.Get<GameManager>("GameManager"); }
  /// The object of that name in the active scene, or null.
  engine::SceneObject* Find(const std::string& name) { return h.world().activeScene().Find(name); }
  engine::SceneObject& Get(const std::string& name) {
    engine::SceneObject* object = Find(name);
    if (!object) throw std::runtime_error("no object '" + name + "'");
    return *object;
  }
  bool Shown(const std::string& name) { return Get(name).activeInHierarchy(); }
  void Press(const std::string& name) { Get(name).GetComponent<engine::Button>()->Press(); }
  int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

/// Records every game state the hub broadcasts, with what a probe saw at that moment.
class StateLog {
 public:
  explicit StateLog(GameManager& hub) : hub_(hub) { hub_.OnGameStateChanged.Subscribe(this, &StateLog::Heard); }
  ~StateLog() { hub_.OnGameStateChanged.Unsubscribe(this, &StateLog::Heard); }
  StateLog(const StateLog&) = delete;
  StateLog& operator=(const StateLog&) = delete;

  std::function<void(GameState)> probe;
  std::vector<GameState> states;

 private:
  void Heard(GameState state) {
    states.push_back(state);
    if (probe) probe(state);
  }
  GameManager& hub_;
};

}  // namespace panels_test
