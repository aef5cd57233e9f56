#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/camera/Cameras.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderList.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteLibrary.h"

namespace scenerender_test {

constexpr float kDt = 1.0f / 60.0f;

/// A headless world with a screen of a known size, the built-in sprites and a
/// captured log, stepped by hand.
struct TestWorld {
  engine::World world;
  engine::LogCapture log{world.log()};
  engine::Screen& screen;

  explicit TestWorld(int width = 800, int height = 600)
      : screen(world.Add(std::make_unique<engine::Screen>(width, height))) {
    world.Add(std::make_unique<engine::SpriteLibrary>());
    engine::Cameras::In(world).SetScreenSize({width, height});
  }

  glm::ivec2 ScreenSize() const { return {screen.width(), screen.height()}; }
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) world.RunFrame(kDt);
  }
};

/// A temporary folder for one test's files, removed afterwards.
struct TempFolder {
  std::filesystem::path dir;
  TempFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          (std::string("larnwick-scenerender-") + test->test_suite_name() + "-" + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

/// The UI items of a list that are quads (or texts), in draw order.
inline std::vector<const engine::UiDraw*> ItemsOfKind(const engine::RenderList& list, engine::UiDraw::Kind kind) {
  std::vector<const engine::UiDraw*> out;
  for (const engine::UiDraw& item : list.ui) {
    if (item.kind == kind) out.push_back(&item);
  }
  return out;
}

/// Where tests leave images for people to look at.
inline std::string ArtefactPath(const std::string& name) {
  std::filesystem::create_directories(LARNWICK_TEST_OUTPUT_DIR);
  return std::string(LARNWICK_TEST_OUTPUT_DIR) + "/" + name;
}

}  // namespace scenerender_test
