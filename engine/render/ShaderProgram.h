#pragma once

#include <string>

#include "engine/render/RenderResult.h"

namespace engine {

/// A linked GL program. Needs a current context to make and to destroy.
class ShaderProgram {
 public:
  /// Compiles and links the two stages, or returns the compiler's log naming `name`.
  static RenderResult<ShaderProgram> Build(const std::string& name, const std::string& vertex,
                                           const std::string& fragment);

  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(ShaderProgram&& other) noexcept;
  ShaderProgram& operator=(ShaderProgram&& other) noexcept;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  /// The location of a uniform, −1 if the program has none by that name.
  int Uniform(const char* name) const;
  unsigned id() const { return id_; }

 private:
  unsigned id_ = 0;
};

}  // namespace engine
