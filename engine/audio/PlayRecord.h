#pragma once

#include <string>

namespace engine {

/// One entry of a mixer's play history: what a source was asked to do, with the
/// volume and pitch it had at that moment. Tests read these to check what sounded.
struct PlayRecord {
  enum class Kind { Play, OneShot, Stop };

  int sourceId = 0;
  /// The clip started, or for a stop the source's clip ("" when it has none).
  std::string clipName;
  /// The voice's starting volume in [0, 1]: the source's volume, times the
  /// one-shot's volume scale for a one-shot.
  float volume = 1.0f;
  /// The source's pitch (speed factor).
  float pitch = 1.0f;
  bool oneShot = false;
  Kind kind = Kind::Play;

  bool operator==(const PlayRecord&) const = default;
};

}  // namespace engine
