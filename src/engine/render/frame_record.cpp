/*
 * Encodes a frame as a byte stream of ops and their values, then decodes that stream into OpenGL
 * ES calls. The recording methods append to m_Bytes and make no GL calls of their own; Run reads
 * the stream back through Reader, so both sides must agree on the order and type of every value.
 * Vertices and indices stay in side arrays that the stream refers to by geometry number.
 * SamePicture compares two lists byte for byte, guarded by flags set while recording. The GPU
 * objects sit in one static Gpu that all records share.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/gl_private.h"
#include "engine/render/texture.h"

namespace engine::render_detail {
namespace {

// Zero names mean "not created yet", and a shadowSize of 0 makes the first shadow target allocate
// its texture.
struct Gpu {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLuint shadowTexture = 0, shadowFramebuffer = 0;
  int shadowSize = 0;
  uint64_t shadowDraws = 0;  // what the shadow map holds, for a list that samples it without drawing it
};

Gpu& G() {
  static Gpu gpu;
  return gpu;
}

// Does its work once; a non-zero vao marks it done. The vertex array remembers the attribute
// layout, the index buffer and, for each attribute, the vertex buffer bound when its pointer was
// set, so the buffers are bound first. Run refills these same two buffers, which keeps the layout
// valid.
void InitGpu() {
  Gpu& g = G();
  if (g.vao) return;
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  const GLsizei stride = sizeof(RenderVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, normal)));
  glEnableVertexAttribArray(2);
  // Four bytes, normalised: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(RenderVertex, uv)));
}

// Allocates storage only when the size changes, then makes the map the target. The framebuffer is
// bound again after the block because an unchanged size skips the block.
void BindShadowMap(int size) {
  Gpu& g = G();
  if (g.shadowSize != size) {
    if (!g.shadowTexture) glGenTextures(1, &g.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns a comparison result instead of a depth. Linear filtering of a depth texture
    // depends on this in ES 3.0: without the compare mode the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    if (!g.shadowFramebuffer) glGenFramebuffers(1, &g.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
    g.shadowSize = size;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
  glViewport(0, 0, size, size);
  // Counted when a list runs, not when it is recorded; UniformShadowMap writes the count into
  // later lists.
  ++g.shadowDraws;
}

// Sets each state in both directions, so nothing lingers from the state applied before.
void ApplyState(const DrawState& state) {
  if (state.depthTest) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
  if (state.cullBack) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise corners face the viewer
  } else {
    glDisable(GL_CULL_FACE);
  }
  if (state.blend == Blend::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    if (state.blend == Blend::Additive) {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
    } else {
      // Alpha has its own factors so that coverage accumulates: source alpha 0.5 over 0.5 gives
      // 0.5 + 0.5 * 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  if (state.polygonOffset) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4.0f);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

/// Reads the list's values back in the order they were written.
class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader and must not change while it reads.
  explicit Reader(const std::vector<uint8_t>& bytes) : m_Bytes(bytes) {}
  bool done() const { return m_At >= m_Bytes.size(); }
  // T must be the very type that was written, since the stream carries no type tags. The copy goes
  // through memcpy because values are unaligned: an int after the first one-byte op starts at
  // offset 1.
  template <class T>
  T Get() {
    T value;
    std::memcpy(&value, m_Bytes.data() + m_At, sizeof(T));
    m_At += sizeof(T);
    return value;
  }
  void Floats(float* out, size_t count) {
    std::memcpy(out, m_Bytes.data() + m_At, count * sizeof(float));
    m_At += count * sizeof(float);
  }

 private:
  const std::vector<uint8_t>& m_Bytes;
  size_t m_At = 0;
};

// Compares representations, not values: 0.0f and -0.0f differ, which at worst costs a redraw.
// Empty vectors skip memcmp, as their data pointer may be null.
template <class T>
bool SameBytes(const std::vector<T>& a, const std::vector<T>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// The list counts as valid from here on, even while still empty.
void FrameRecord::Clear() {
  m_Bytes.clear();
  m_Vertices.clear();
  m_Indices.clear();
  m_Geometries.clear();
  m_Window = m_WindowCleared = m_ShadowDrawn = false;
  m_Comparable = true;
  m_Valid = true;
}

// The flag is reset last because Clear sets it to true.
void FrameRecord::Invalidate() {
  Clear();
  m_Valid = false;
}

// The surface count is written only to be compared; Run reads past it. m_WindowCleared is left
// alone, so returning to the window after a shadow pass still counts an earlier colour clear.
void FrameRecord::TargetWindow(int width, int height, uint64_t surface) {
  Put(Op::Window);
  Put(width);
  Put(height);
  Put(surface);
  m_Window = true;
}

// Stores the address, so the texture must stay alive until the list has run. The list then fails
// SamePicture even against itself.
void FrameRecord::TargetTexture(RenderTexture& texture) {
  Put(Op::TextureTarget);
  Put(&texture);
  m_Window = false;
  m_Comparable = false;
}

void FrameRecord::TargetShadowMap(int size) {
  Put(Op::ShadowTarget);
  Put(size);
  m_Window = false;
  m_ShadowDrawn = true;
}

// A depth-only clear does not mark the window as cleared, since its old colours remain.
void FrameRecord::ClearTarget(bool depth, bool color, Color with) {
  Put(Op::Clear);
  Put(depth);
  Put(color);
  PutFloats(&with.r, 4);
  if (m_Window && color) m_WindowCleared = true;
}

// Field by field, in the order in which Run reads them back.
void FrameRecord::State(const DrawState& state) {
  Put(Op::State);
  Put(state.depthTest);
  Put(state.depthWrite);
  Put(state.cullBack);
  Put(state.blend);
  Put(state.polygonOffset);
}

void FrameRecord::UseProgram(uint64_t serial, unsigned name) {
  Put(Op::Program);
  Put(serial);
  Put(name);
}

void FrameRecord::UniformFloat(int location, float value) {
  Put(Op::Float);
  Put(location);
  PutFloats(&value, 1);
}

// Writes only the components in use, so a leftover z or w cannot make two lists differ: with 2
// components, 8 bytes follow.
void FrameRecord::UniformVector(int location, int components, const Vector4& value) {
  Put(Op::Vector);
  Put(location);
  Put(components);
  PutFloats(&value.x, size_t(components));
}

void FrameRecord::UniformMatrix(int location, const Matrix4& value) {
  Put(Op::Matrix);
  Put(location);
  PutFloats(&value[0][0], 16);
}

// New pixels in the same texture change the version and so the bytes, though the address stays
// equal.
void FrameRecord::UniformTexture(int location, int unit, bool array, Texture& texture) {
  Put(Op::Texture);
  Put(location);
  Put(unit);
  Put(array);
  Put(&texture);  // to bind it; the version says what it shows
  Put(texture.version());
}

// TargetShadowMap must be recorded earlier in the list for the map to count as its own. Otherwise
// the current draw count is stored: a list recorded at count 7 differs from one recorded at 8.
void FrameRecord::UniformShadowMap(int location, int unit) {
  Put(Op::ShadowSampler);
  Put(location);
  Put(unit);
  // Drawn in this list, the map follows from it; otherwise it holds what an earlier frame drew.
  Put(m_ShadowDrawn ? uint64_t(0) : G().shadowDraws);
}

// The counts stay 0 until EndGeometry. With 100 vertices already in the list the range starts at
// 100, yet its indices still count from 0, because Upload sends the vertices from 100 onward.
size_t FrameRecord::BeginGeometry() {
  m_Geometries.push_back({m_Vertices.size(), 0, m_Indices.size(), 0});
  return m_Geometries.size() - 1;
}

// Takes everything appended since BeginGeometry, so one geometry must end before the next begins.
void FrameRecord::EndGeometry(size_t geometry) {
  GeometryRange& range = m_Geometries[geometry];
  range.vertexCount = m_Vertices.size() - range.firstVertex;
  range.indexCount = m_Indices.size() - range.firstIndex;
}

// Only the number is stored; Run looks the range up, so EndGeometry must have been called by then.
void FrameRecord::Upload(size_t geometry) {
  Put(Op::Upload);
  Put(geometry);
}

void FrameRecord::Draw(size_t firstIndex, size_t indexCount) {
  Put(Op::Draw);
  Put(firstIndex);
  Put(indexCount);
  // What was there before the window's colour was cleared would show through.
  if (m_Window && !m_WindowCleared) m_Comparable = false;
}

// Stores no count: the reader must know it from the op or from a value written before.
void FrameRecord::PutFloats(const float* values, size_t count) {
  const size_t at = m_Bytes.size();
  m_Bytes.resize(at + count * sizeof(float));
  std::memcpy(m_Bytes.data() + at, values, count * sizeof(float));
}

bool FrameRecord::SamePicture(const FrameRecord& other) const {
  // The geometry ranges follow from the bytes (each Upload names one) and the arrays' lengths.
  return m_Valid && other.m_Valid && m_Comparable && other.m_Comparable &&
         SameBytes(m_Bytes, other.m_Bytes) && SameBytes(m_Indices, other.m_Indices) &&
         SameBytes(m_Vertices, other.m_Vertices) && m_Geometries.size() == other.m_Geometries.size() &&
         std::equal(m_Geometries.begin(), m_Geometries.end(), other.m_Geometries.begin(),
                    [](const GeometryRange& a, const GeometryRange& b) {
                      return a.firstVertex == b.firstVertex && a.vertexCount == b.vertexCount &&
                             a.firstIndex == b.firstIndex && a.indexCount == b.indexCount;
                    });
}

// Leaves the list unchanged, so it can run again and be compared with the next frame's.
void FrameRecord::Run() const {
  InitGpu();
  Gpu& g = G();
  glBindVertexArray(g.vao);
  Reader in(m_Bytes);
  while (!in.done()) {
    switch (in.Get<Op>()) {
      case Op::Window: {
        // Declarators in one statement are evaluated left to right, which keeps the reads in
        // written order; arguments of a single call would have no such guarantee.
        const int width = in.Get<int>(), height = in.Get<int>();
        in.Get<uint64_t>();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        break;
      }
      case Op::TextureTarget:
        in.Get<RenderTexture*>()->Bind();
        break;
      case Op::ShadowTarget:
        BindShadowMap(in.Get<int>());
        break;
      case Op::Clear: {
        const bool depth = in.Get<bool>(), color = in.Get<bool>();
        float with[4];
        in.Floats(with, 4);
        // glClear obeys the depth mask, so a preceding state without depth writes would leave the
        // old depth in place. The mask stays on until the next State op.
        glDepthMask(GL_TRUE);
        glClearColor(with[0], with[1], with[2], with[3]);
        glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (color ? GL_COLOR_BUFFER_BIT : 0));
        break;
      }
      case Op::State: {
        DrawState state;
        state.depthTest = in.Get<bool>();
        state.depthWrite = in.Get<bool>();
        state.cullBack = in.Get<bool>();
        state.blend = in.Get<Blend>();
        state.polygonOffset = in.Get<bool>();
        ApplyState(state);
        break;
      }
      case Op::Program:
        in.Get<uint64_t>();
        glUseProgram(in.Get<unsigned>());
        break;
      case Op::Float: {
        const int location = in.Get<int>();
        float value = 0;
        in.Floats(&value, 1);
        glUniform1f(location, value);
        break;
      }
      case Op::Vector: {
        const int location = in.Get<int>(), components = in.Get<int>();
        float value[4] = {};
        in.Floats(value, size_t(components));
        if (components == 4) glUniform4fv(location, 1, value);
        if (components == 3) glUniform3fv(location, 1, value);
        if (components == 2) glUniform2fv(location, 1, value);
        break;
      }
      case Op::Matrix: {
        const int location = in.Get<int>();
        float value[16];
        in.Floats(value, 16);
        glUniformMatrix4fv(location, 1, GL_FALSE, value);
        break;
      }
      case Op::Texture: {
        const int location = in.Get<int>(), unit = in.Get<int>();
        const bool array = in.Get<bool>();
        Texture* texture = in.Get<Texture*>();
        // Skips the version, which serves the comparison only; the cursor still has to pass it.
        in.Get<uint64_t>();
        // Uploading binds on the active unit, so the unit is chosen first.
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        const GLuint name = texture->NativeHandle();
        glBindTexture(array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D, name);
        glUniform1i(location, unit);
        break;
      }
      case Op::ShadowSampler: {
        const int location = in.Get<int>(), unit = in.Get<int>();
        in.Get<uint64_t>();
        glActiveTexture(GLenum(GL_TEXTURE0 + unit));
        glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
        glUniform1i(location, unit);
        break;
      }
      case Op::Upload: {
        const GeometryRange& range = m_Geometries[in.Get<size_t>()];
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // Replaces the buffer's whole contents, so draws must follow the upload of their own
        // geometry and precede the next one.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(range.vertexCount * sizeof(RenderVertex)),
                     m_Vertices.data() + range.firstVertex, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(range.indexCount * sizeof(uint32_t)),
                     m_Indices.data() + range.firstIndex, GL_STREAM_DRAW);
        break;
      }
      case Op::Draw: {
        const size_t first = in.Get<size_t>(), count = in.Get<size_t>();
        // With an index buffer bound the pointer argument is a byte offset: first index 6 becomes
        // 24.
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(uint32_t)));
        break;
      }
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render_detail
