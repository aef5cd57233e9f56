/*
 * Compiles two GLSL stages, links them and wraps the GL program in a movable owner. Build compiles
 * the vertex stage, then the fragment stage, then links; at the first failure it frees what it has
 * made and returns the driver's log. The id passes from Build into one ShaderProgram and moves on
 * from there, with 0 marking an object that owns nothing.
 */
#include "engine/render/ShaderProgram.h"

#include <utility>
#include <vector>

#include <epoxy/gl.h>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  if (program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // GL reports length 0 when there is no log; at least one zeroed byte keeps text.data() a
  // terminated string.
  std::vector<char> text(std::size_t(std::max(length, 1)), '\0');
  if (program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    // GL never gives 0 to a real shader, so Build can test for it as failure.
    return 0;
  }
  return shader;
}

}  // namespace

RenderResult<ShaderProgram> ShaderProgram::Build(const std::string& name, const std::string& vertex,
                                                 const std::string& fragment) {
  using Result = RenderResult<ShaderProgram>;
  std::string error;
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
  if (!vs) return Result::Fail("shader " + name + ": vertex stage: " + error);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
  if (!fs) {
    glDeleteShader(vs);
    return Result::Fail("shader " + name + ": fragment stage: " + error);
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader still attached is only marked for deletion and goes with the program, so the failed
  // link below needs to delete just the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = InfoLog(program, true);
    glDeleteProgram(program);
    return Result::Fail("shader " + name + ": link: " + error);
  }
  ShaderProgram made;
  made.id_ = program;
  return Result::Ok(std::move(made));
}

ShaderProgram::~ShaderProgram() {
  if (id_) glDeleteProgram(id_);
}

ShaderProgram::ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
  // Without this check, self-assignment would delete the program and keep its dead id.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void ShaderProgram::Use() const { glUseProgram(id_); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace engine
