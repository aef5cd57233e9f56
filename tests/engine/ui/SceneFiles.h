/*
 * Gives a test its own folder under the system's temporary directory, into which it writes scene
 * text and gets back a path to load.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace ui_test {

/// A temporary folder of scene files for one test, removed afterwards.
struct SceneFiles {
  std::filesystem::path dir;
  // Needs a running test, because current_test_info() is null outside one.
  SceneFiles() {
    dir = std::filesystem::temp_directory_path() /
          ("larnwick-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~SceneFiles() { std::filesystem::remove_all(dir); }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is returned.
    std::ofstream(dir / name) << text;
    return dir / name;
  }
};

}  // namespace ui_test
