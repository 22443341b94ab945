#pragma once
// What the renderer's parts share and the game does not see.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/property_set.h"

namespace engine {

class Material;
class Shader;
struct ShaderProgram;

struct ShaderAccess {
  static std::unique_ptr<Shader> Make(std::string_view name);
  static std::shared_ptr<ShaderProgram>& Program(Shader& shader);
};

namespace render_detail {

/// A shared material of a built-in shader, for renderers that name none.
Material& BuiltInMaterial(std::string_view shader);

/// The values set by Shader::SetGlobal….
const PropertySet& GlobalProperties();
/// The shader's source files.
std::filesystem::path VertexFile(const Shader& shader);
std::filesystem::path FragmentFile(const Shader& shader);

}  // namespace render_detail
}  // namespace engine
