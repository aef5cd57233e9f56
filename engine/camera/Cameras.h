#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class CameraComponent;
class World;

/// The cameras of one world and the size of the screen they draw to. A world system
/// (World::Add), made on first use by Cameras::In. Cameras add themselves while
/// enabled; the pointers are valid until the camera is disabled.
class Cameras {
 public:
  /// The window's default size, until the app reports the real one.
  static constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

  /// The world's cameras, made and added to the world if it has none yet.
  static Cameras& In(World& world);

  void Add(CameraComponent& camera);
  void Remove(CameraComponent& camera);
  /// Enabled cameras in the order they were enabled.
  const std::vector<CameraComponent*>& enabled() const { return enabled_; }

  /// The main camera: among the enabled cameras tagged main (or all enabled cameras
  /// when none is tagged) the one with the lowest depth, the earlier enabled on a tie;
  /// null when no camera is enabled.
  CameraComponent* main() const;

  /// Pixels; the app sets it from the window's drawable size, tests directly.
  glm::ivec2 screenSize() const { return screenSize_; }
  /// Negative sizes count as 0.
  void SetScreenSize(glm::ivec2 pixels);

 private:
  std::vector<CameraComponent*> enabled_;
  glm::ivec2 screenSize_ = kDefaultScreenSize;
};

}  // namespace engine
