// Compiling shader programs and binding their uniforms by name.

#include "engine/render/shader_program_private.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/render_private.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty string here, not an error; Compile turns that into
// its message.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Returns a shader object the caller must delete, or 0 with `error` filled in; on success `error`
// is left alone.
GLuint Compile(GLenum kind, const std::filesystem::path& file, std::string& error) {
  const std::string source = ReadFile(file);
  if (source.empty()) {
    error = fmt::format("{}: the shader file is missing or empty", file.string());
    return 0;
  }
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The driver's log is cut to 2047 characters plus the terminator.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = fmt::format("{}: {}", file.string(), log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program && gl::Ready()) glDeleteProgram(program);
}

ShaderProgram* ShaderProgram::Of(Shader& shader) {
  auto& slot = ShaderAccess::Program(shader);
  // The slot is filled before anything is compiled, so a shader that failed keeps its empty entry
  // and later calls do not compile it again.
  if (!slot) {
    static uint64_t made = 0;
    slot = std::make_shared<ShaderProgram>();
    slot->serial = ++made;
    std::string error;
    GLuint vertex = Compile(GL_VERTEX_SHADER, render_detail::VertexFile(shader), error);
    // Skipped when the vertex stage failed, so that its message is not overwritten.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, render_detail::FragmentFile(shader), error) : 0;
    if (vertex && fragment) {
      GLuint program = glCreateProgram();
      glAttachShader(program, vertex);
      glAttachShader(program, fragment);
      glLinkProgram(program);
      GLint ok = 0;
      glGetProgramiv(program, GL_LINK_STATUS, &ok);
      if (ok) {
        slot->program = program;
      } else {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = fmt::format("shader {}: {}", shader.name(), log);
        glDeleteProgram(program);
      }
    }
    // Once linked, the program no longer needs its shader objects: GL only flags attached ones and
    // frees them with the program.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    if (!slot->program) {
      Log::Error(error);
      return slot.get();
    }
    slot->Reflect();
  }
  return slot->program ? slot.get() : nullptr;
}

// Lists the linked program's active uniforms; uniforms the GLSL compiler dropped do not appear.
void ShaderProgram::Reflect() {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int unit = 0;
  for (GLint i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, GLuint(i), sizeof name, nullptr, &size, &type, name);
    Uniform uniform;
    uniform.name = name;
    uniform.location = glGetUniformLocation(program, name);
    uniform.type = type;
    const bool sampler = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY || type == GL_SAMPLER_2D_SHADOW;
    // Only samplers use up units: a sampler, a float and a second sampler get units 0, -1 and 1.
    if (sampler) uniform.unit = unit++;
    uniform.engine = uniform.name.rfind("u_", 0) == 0;
    uniform.property = uniform.engine ? 0 : Shader::PropertyToID(uniform.name);
    // The length test keeps a uniform named just "_ST" out; "_MainTex_ST" qualifies.
    uniform.scaleOffset = uniform.name.size() > 3 && uniform.name.ends_with("_ST");
    uniforms.push_back(std::move(uniform));
  }
}

}  // namespace engine
