#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace larnwick {

/// The command line of the game.
struct Options {
  bool headless = false;
  /// Quit after this many frames; run until closed when absent.
  std::optional<long> frames;
  /// Every frame lasts exactly this many seconds (tests, recordings).
  std::optional<float> fixedDt;
  /// The preference file and the analytics log; the user's data folder by default.
  std::optional<std::string> dataDir;
  /// "en" or "ru": the system language the game sees.
  std::optional<std::string> language;
  std::uint64_t seed = 0;
  std::filesystem::path assets;
  /// An automation script to play (see the README).
  std::optional<std::string> script;
  /// A PNG of the last frame drawn, written when the run ends.
  std::optional<std::string> screenshot;
  bool help = false;
};

/// Reads the arguments after the program name. On a bad argument returns nothing and
/// sets `error` to a line for the user.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

/// The usage text printed by --help.
std::string Usage();

}  // namespace larnwick
