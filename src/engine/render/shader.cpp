/*
 * Keeps the process-wide registry of shaders, property ids and global property values. Find makes
 * a shader on first request, with draw settings chosen by name, and registers it only when both
 * source files exist. Property names become small integers that index a name table, and property
 * sets are keyed by them. Shaders can be dropped by changing the folder, while ids last as long as
 * the program.
 */
#include "engine/render/shader.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/render_private.h"

namespace engine {

// The built-in shaders' settings; a content shader of another name draws opaque and culls back faces.
std::unique_ptr<Shader> ShaderAccess::Make(std::string_view name) {
  auto shader = std::make_unique<Shader>();
  shader->m_Name = name;
  shader->m_Passes = {"ForwardBase"};
  // These draw blended, two-sided and without writing depth, so they do not hide what is drawn
  // behind them later.
  const bool transparent = name == "unlit_color" || name == "unlit_texture" || name == "sprite" ||
                           name == "particle" || name == "interface" || name == "ui_grayscale";
  if (transparent) {
    shader->m_Queue = RenderQueue::kTransparent;
    shader->m_Blend = BlendMode::Alpha;
    shader->m_Cull = CullMode::Off;
    shader->m_ZWrite = false;
  }
  if (name == "lit") shader->m_Passes.push_back("ShadowCaster");
  // Replaces the forward pass, where "lit" adds to it: "depth" is usable for shadows only.
  if (name == "depth") shader->m_Passes = {"ShadowCaster"};
  return shader;
}

// Returns the shader's own pointer by reference, so the caller can fill or replace the program in
// place.
std::shared_ptr<ShaderProgram>& ShaderAccess::Program(Shader& shader) { return shader.m_Program; }

namespace {

struct Registry {
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> shaders;
  std::unordered_map<std::string, int> ids;
  // The empty first entry takes index 0, so real ids start at 1 and 0 never names a property.
  std::vector<std::string> names{""};
  std::filesystem::path folder;
  std::set<std::string, std::less<>> missing;  // names whose files were reported missing
  PropertySet globals;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

// Returns a pointer the registry owns, or null if either file is missing. A failure is not
// remembered as a result: the next call checks the disk again and succeeds once the files are
// there.
Shader* Shader::Find(std::string_view name) {
  auto found = R().shaders.find(name);
  if (found != R().shaders.end()) return found->second.get();
  auto shader = ShaderAccess::Make(name);
  for (const std::filesystem::path& file :
       {render_detail::VertexFile(*shader), render_detail::FragmentFile(*shader)}) {
    if (std::filesystem::is_regular_file(file)) continue;
    // Told once a name: whatever uses the shader draws nothing until the file is there.
    if (R().missing.emplace(name).second) Log::Errorf("{}: the shader file is missing", file.string());
    return nullptr;
  }
  Shader* made = shader.get();
  R().shaders.emplace(std::string(name), std::move(shader));
  return made;
}

void Shader::SetFolder(std::filesystem::path folder) {
  R().folder = std::move(folder);
  // Destroys every shader made so far, so pointers from earlier Find calls must not be used
  // afterwards.
  R().shaders.clear();
  R().missing.clear();
}

// A folder set explicitly wins, then the open content's, then a path relative to the working
// directory.
std::filesystem::path Shader::folder() {
  if (!R().folder.empty()) return R().folder;
  if (Content::IsOpen()) return Content::root() / "shaders";
  return "content/shaders";
}

// The candidate id is the table's present length, so the name must be appended exactly when the id
// is new. The first name gets 1, the second 2, and a repeated name gets its old id.
int Shader::PropertyToID(std::string_view name) {
  auto [at, added] = R().ids.try_emplace(std::string(name), int(R().names.size()));
  if (added) R().names.emplace_back(name);
  return at->second;
}

// Zero, negative and unknown ids give an empty string that lives as long as the program, so the
// reference stays valid.
const std::string& Shader::PropertyName(int id) {
  static const std::string none;
  return id > 0 && size_t(id) < R().names.size() ? R().names[size_t(id)] : none;
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
  R().globals.SetTexture(id, std::move(texture));
}
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  SetGlobalTexture(PropertyToID(name), std::move(texture));
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) { return R().globals.GetTexture(id); }
void Shader::ResetGlobals() {
  R().globals.Clear();
  // Lets a file that is still missing be reported once more.
  R().missing.clear();
}

int Shader::FindPass(std::string_view pass) const {
  for (size_t i = 0; i < m_Passes.size(); ++i) {
    if (m_Passes[i] == pass) return int(i);
  }
  return -1;
}

namespace render_detail {

const PropertySet& GlobalProperties() { return R().globals; }
std::filesystem::path VertexFile(const Shader& shader) {
  return Shader::folder() / (shader.name() + ".vert");
}
std::filesystem::path FragmentFile(const Shader& shader) {
  return Shader::folder() / (shader.name() + ".frag");
}

}  // namespace render_detail
}  // namespace engine
