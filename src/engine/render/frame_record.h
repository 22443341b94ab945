#pragma once
// One frame's drawing, written down before any of it reaches the GPU and run afterwards. The list holds
// every value that the GPU is handed (targets, clears, states, programs, uniform values, textures by
// their content version, the geometry's bytes), so two lists that compare equal draw the same picture.
// The window uses that to leave a still picture on screen instead of drawing it again.

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class RenderTexture;
class Texture;

namespace render_detail {

enum class Blend : uint8_t { Opaque, Alpha, Additive };

struct DrawState {
  bool depthTest = true;
  bool depthWrite = true;
  bool cullBack = false;
  Blend blend = Blend::Opaque;
  bool polygonOffset = false;  // the shadow map's slope bias
};

class FrameRecord {
 public:
  /// Empties the list to record a frame.
  void Clear();
  /// Empties the list and makes it match no other: the picture it drew is gone.
  void Invalidate();

  /// The window's framebuffer at its drawing size; `surface` counts what the window lost since (an
  /// expose, a resize), so that a list made after such an event never matches one made before.
  void TargetWindow(int width, int height, uint64_t surface);
  /// A render texture: what it held before shows through, so such a list never matches another.
  void TargetTexture(RenderTexture& texture);
  /// The light's shadow map, made or resized to `size` texels square.
  void TargetShadowMap(int size);
  void ClearTarget(bool depth, bool color, Color with);
  void State(const DrawState& state);
  /// `serial` names the compiled program for the comparison; `name` is its GPU name.
  void UseProgram(uint64_t serial, unsigned name);
  void UniformFloat(int location, float value);
  /// `components` 2 to 4.
  void UniformVector(int location, int components, const Vector4& value);
  void UniformMatrix(int location, const Matrix4& value);
  /// Binds a texture (uploading its pending pixels) to a sampler; `array` for 2D array samplers.
  void UniformTexture(int location, int unit, bool array, Texture& texture);
  void UniformShadowMap(int location, int unit);

  /// Geometry is written straight into the list: begin, append vertices and indices (counted from the
  /// geometry's first vertex), end. Upload sends one geometry to the GPU; Draw ranges count into it.
  size_t BeginGeometry();
  std::vector<RenderVertex>& vertices() { return m_Vertices; }
  std::vector<uint32_t>& indices() { return m_Indices; }
  void EndGeometry(size_t geometry);
  size_t GeometryVertexStart(size_t geometry) const { return m_Geometries[geometry].firstVertex; }
  void Upload(size_t geometry);
  void Draw(size_t firstIndex, size_t indexCount);

  /// Whether running this list would draw exactly the picture that `other` drew.
  bool SamePicture(const FrameRecord& other) const;
  /// Hands the list to the GPU; the context must be current.
  void Run() const;

 private:
  enum class Op : uint8_t {
    Window,
    TextureTarget,
    ShadowTarget,
    Clear,
    State,
    Program,
    Float,
    Vector,
    Matrix,
    Texture,
    ShadowSampler,
    Upload,
    Draw
  };
  struct GeometryRange {
    size_t firstVertex, vertexCount, firstIndex, indexCount;
  };

  // Single values only: a struct's padding would make equal lists differ.
  template <class T>
  void Put(T value) {
    static_assert(std::is_scalar_v<T>, "one value at a time");
    const size_t at = m_Bytes.size();
    m_Bytes.resize(at + sizeof(T));
    std::memcpy(m_Bytes.data() + at, &value, sizeof(T));
  }
  void PutFloats(const float* values, size_t count);

  std::vector<uint8_t> m_Bytes;  // ops, each followed by its values
  std::vector<RenderVertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  std::vector<GeometryRange> m_Geometries;
  bool m_Window = false;         // the window is the target
  bool m_WindowCleared = false;  // its colour was cleared before anything was drawn on it
  bool m_ShadowDrawn = false;    // the shadow map was drawn earlier in this list
  bool m_Comparable = true;      // the picture follows from this list alone
  bool m_Valid = false;          // holds a frame
};

}  // namespace render_detail
}  // namespace engine
