#pragma once
// A compiled shader and its uniforms, for the renderer's sources.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/gl_private.h"

namespace engine {

class Shader;

struct ShaderProgram {
  struct Uniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = -1;             // texture unit of a sampler
    int property = 0;          // property id of a material value
    bool engine = false;       // "u_…": set by the renderer
    bool scaleOffset = false;  // "…_ST": (1, 1, 0, 0) unless set
  };

  ~ShaderProgram();
  /// The shader's program, compiled on first use; null (logged once) when it does not compile.
  static ShaderProgram* Of(Shader& shader);

  GLuint program = 0;
  uint64_t serial = 0;  // never the same for two programs, unlike GPU names, which are reused
  std::vector<Uniform> uniforms;

 private:
  void Reflect();
};

}  // namespace engine
