#pragma once
// Shaders: GLSL ES 3.0 programs read from the content's shaders folder (NAME.vert and NAME.frag), found by
// name. A shader's uniforms are bound by name: "u_…" are the engine's (camera, light, shadow map), any
// other name is a property that a property block, the material or a global value supplies, in that
// order. Property ids are the names' numbers for the run.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

class Texture;
struct ShaderProgram;

/// The kinds of shader property, as materials and property blocks hold them.
ENGINE_ENUM(ShaderPropertyType, int, Color = 0, Vector, Float, Range, Texture, Int)

enum class BlendMode { Opaque, Alpha, Additive };
enum class CullMode { Back, Off };

/// Render queues: opaque geometry first, then alpha-tested, then transparent back to front.
namespace RenderQueue {
inline constexpr int kGeometry = 2000;
inline constexpr int kAlphaTest = 2450;
inline constexpr int kTransparentStart = 2500;  // from here on: sorted back to front, no shadows cast
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

class Shader {
 public:
  /// The shader of that name, or null when its files are missing.
  static Shader* Find(std::string_view name);
  /// Where the shader files are; by default the content folder's "shaders", else ./content/shaders.
  static void SetFolder(std::filesystem::path folder);
  static std::filesystem::path folder();

  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  static std::shared_ptr<Texture> GetGlobalTexture(int id);
  /// Drops global values and compiled programs (a world reset).
  static void ResetGlobals();

  const std::string& name() const { return m_Name; }
  int renderQueue() const { return m_Queue; }
  BlendMode blend() const { return m_Blend; }
  CullMode cull() const { return m_Cull; }
  bool zWrite() const { return m_ZWrite; }
  /// Index of a pass by name ("ForwardBase", "ShadowCaster"), or -1.
  int FindPass(std::string_view pass) const;
  const std::vector<std::string>& passes() const { return m_Passes; }

 private:
  friend struct ShaderAccess;
  std::string m_Name;
  int m_Queue = RenderQueue::kGeometry;
  BlendMode m_Blend = BlendMode::Opaque;
  CullMode m_Cull = CullMode::Back;
  bool m_ZWrite = true;
  std::vector<std::string> m_Passes;
  std::shared_ptr<ShaderProgram> m_Program;  // compiled on first use while a context is current
};

}  // namespace engine
