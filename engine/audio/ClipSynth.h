#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

/// The clips of one folder of sound descriptions, and what went wrong with the rest.
struct ClipLibrary {
  /// Every clip that synthesized, by name (the file name without ".json").
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  /// One line per file that failed: "<file>: <item>: <problem>".
  std::vector<std::string> errors;

  /// The clip of that name, or nullptr when there is none.
  std::shared_ptr<const AudioClip> Find(const std::string& name) const;
};

/// Turns the short JSON sound descriptions of assets/audio into clips, so the game
/// ships no recorded sound. assets/audio/README.md documents the format.
class ClipSynth {
 public:
  /// The longest clip a description may ask for, in seconds.
  static constexpr double kMaxDuration = 60.0;

  /// Renders one description at AudioClip::kSampleRate. On failure returns nullopt and,
  /// when `error` is given, writes "<name>: <item>: <problem>" to it. Never throws.
  static std::optional<std::shared_ptr<const AudioClip>> Synthesize(const std::string& name,
                                                                    std::string_view description,
                                                                    std::string* error);

  /// Synthesizes every *.json file directly inside `folder`, in file-name order; a
  /// failed file is left out and reported in errors with its path. Never throws.
  static ClipLibrary LoadClipLibrary(const std::string& folder);
};

}  // namespace engine
