#pragma once

#include <string>

namespace engine {

/// The renderer's GLSL sources, written once for both desktop GL 3.3 core and GLES
/// 3.0: only the first lines differ, and WithHeader adds them.
struct Shaders {
  /// Lit meshes: one sun, ambient, up to four point lights, a little specular.
  static const char* const kWorldVertex;
  static const char* const kWorldFragment;
  /// Textured, coloured triangles in the world: particles and blob shadows.
  static const char* const kSpriteVertex;
  static const char* const kSpriteFragment;
  /// Screen-space UI in pixels.
  static const char* const kUiVertex;
  static const char* const kUiFragment;

  /// `body` behind "#version 330 core" or "#version 300 es" (with float precision).
  static std::string WithHeader(const char* body, bool gles);
};

}  // namespace engine
