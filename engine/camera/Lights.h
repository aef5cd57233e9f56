#pragma once

#include <vector>

namespace engine {

class Light;
class World;
struct Lighting;

/// The enabled lights of one world, for the renderer. A world system (World::Add),
/// made on first use by Lights::In. Lights add themselves while enabled; the pointers
/// are valid until the light is disabled.
class Lights {
 public:
  /// The world's lights, made and added to the world if it has none yet.
  static Lights& In(World& world);

  void Add(Light& light);
  void Remove(Light& light);
  /// Enabled lights in the order they were enabled.
  const std::vector<Light*>& enabled() const { return enabled_; }

  /// Writes the lights into the renderer's lighting: the first enabled directional
  /// light becomes the sun (the sun is left as it was when there is none), every
  /// enabled point light is appended to the point lights. Ambient is left alone.
  void Fill(Lighting& lighting) const;

 private:
  std::vector<Light*> enabled_;
};

}  // namespace engine
