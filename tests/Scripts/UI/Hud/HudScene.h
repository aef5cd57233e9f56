#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/MoneyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SpriteLibrary.h"

namespace hud_test {

/// A level as the lead lays it out: a main camera, an overlay canvas with the HUD,
/// and the collect pop floating over the player on its own world canvas.
inline const char* const kLevel = R"({"objects": [
  {"name": "Main Camera", "position": [0, 6, -10], "components": [{"type": "Camera", "fields": {"taggedMain": true}}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [
      {"type": "Canvas"},
      {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}],
   "children": [{"prefab": "UiHud"}, {"prefab": "UiHudCoins"}]},
  {"name": "Player", "position": [3, 0, 4], "children": [{"prefab": "UiHudCollectPop", "position": [0, 2, 0]}]}
]})";

/// The real project scene and a level from `levelText`, booted on the harness.
struct HudScene {
  larnwick::testing::Harness h;
  std::filesystem::path file;
  GameManager* hub = nullptr;
  MoneyManager* money = nullptr;

  explicit HudScene(const char* levelText = kLevel, larnwick::testing::Harness::Options options = {})
      : h(std::move(options)) {
    h.world().Add(std::make_unique<engine::SpriteLibrary>());
    file = std::filesystem::temp_directory_path() /
           ("larnwick-hud-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    std::ofstream(file) << levelText;
    EXPECT_TRUE(h.Boot(larnwick::testing::AssetsDir() / "scenes" / "project.json", {file}));
    hub = &h.Get<GameManager>("GameManager");
    money = &h.Get<MoneyManager>("MoneyManager");
  }
  ~HudScene() { std::filesystem::remove(file); }

  engine::SceneObject& Object(const std::string& name) { return h.Object(name); }
  template <class T>
  T& Get(const std::string& name) {
    return h.Get<T>(name);
  }
};

}  // namespace hud_test
