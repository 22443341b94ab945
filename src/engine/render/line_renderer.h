#pragma once
// Lines drawn as strips of quads through a list of points: LineRenderer draws the points it is given,
// TrailRenderer those its object passed through in the last seconds. Strips face the camera, or lie in
// the object's x-y plane (TransformZ).

#include <deque>
#include <span>
#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace engine {

ENGINE_ENUM(LineAlignment, int, View = 0, TransformZ = 1)
ENGINE_ENUM(LineTextureMode, int, Stretch = 0, Tile = 1)

/// What the two kinds of line share: widths, colours, alignment and the strip itself.
class LineStripRenderer : public Renderer {
 public:
  void Serialize(Archive& archive) override;

  float startWidth() const { return m_StartWidth; }
  void setStartWidth(float width) { m_StartWidth = width; }
  float endWidth() const { return m_EndWidth; }
  void setEndWidth(float width) { m_EndWidth = width; }
  float widthMultiplier() const { return m_WidthMultiplier; }
  void setWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
  Color startColor() const { return m_StartColor; }
  void setStartColor(Color color);
  Color endColor() const { return m_EndColor; }
  void setEndColor(Color color);
  const Gradient& colorGradient() const { return m_Gradient; }
  void setColorGradient(Gradient gradient) { m_Gradient = std::move(gradient); }
  LineAlignment alignment() const { return m_Alignment; }
  void setAlignment(LineAlignment alignment) { m_Alignment = alignment; }
  LineTextureMode textureMode() const { return m_TextureMode; }
  void setTextureMode(LineTextureMode mode) { m_TextureMode = mode; }
  int numCapVertices() const { return m_NumCapVertices; }
  void setNumCapVertices(int count) { m_NumCapVertices = count; }
  int numCornerVertices() const { return m_NumCornerVertices; }
  void setNumCornerVertices(int count) { m_NumCornerVertices = count; }

  Bounds bounds() const override { return m_Bounds; }
  bool viewDependent() const override { return true; }

 protected:
  void OnCreate() override;
  /// Builds the strip through world points; `closed` joins the last to the first.
  void BuildStrip(const RenderView& view, std::span<const Vector3> points, bool closed,
                  std::vector<RenderPiece>& out);
  Color ColorAt(float t) const;

 private:
  float m_StartWidth = 0.1f, m_EndWidth = 0.1f, m_WidthMultiplier = 1;  // metres
  Color m_StartColor = Color::White(), m_EndColor = Color::White();
  Gradient m_Gradient;
  LineAlignment m_Alignment = LineAlignment::View;
  LineTextureMode m_TextureMode = LineTextureMode::Stretch;
  int m_NumCapVertices = 0, m_NumCornerVertices = 0;  // kept for content; corners are mitred
  std::vector<RenderVertex> m_Vertices;
  std::vector<uint32_t> m_Indices;
  Bounds m_Bounds;
};

class LineRenderer : public LineStripRenderer {
 public:
  void Serialize(Archive& archive) override;

  int positionCount() const { return int(m_Positions.size()); }
  void setPositionCount(int count);
  void SetPosition(int index, const Vector3& position);  // throws std::out_of_range
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return m_Positions; }
  bool loop() const { return m_Loop; }
  void setLoop(bool loop) { m_Loop = loop; }
  bool useWorldSpace() const { return m_UseWorldSpace; }
  void setUseWorldSpace(bool world) { m_UseWorldSpace = world; }

  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;

 private:
  std::vector<Vector3> m_Positions;
  std::vector<Vector3> m_World;
  bool m_Loop = false;
  bool m_UseWorldSpace = true;
};

class TrailRenderer : public LineStripRenderer {
 public:
  void Serialize(Archive& archive) override;

  float time() const { return m_Time; }  // seconds a point lasts
  void setTime(float seconds) { m_Time = seconds; }
  float minVertexDistance() const { return m_MinVertexDistance; }
  void setMinVertexDistance(float distance) { m_MinVertexDistance = distance; }
  bool emitting() const { return m_Emitting; }
  void setEmitting(bool emitting) { m_Emitting = emitting; }
  int positionCount() const { return int(m_Points.size()); }
  /// Forgets every point.
  void Clear() { m_Points.clear(); }

  void Simulate(float deltaTime) override;
  bool simulates() const override { return true; }
  void Build(const RenderView& view, std::vector<RenderPiece>& out) override;

 private:
  struct Point {
    Vector3 position;
    float age;  // seconds
  };
  float m_Time = 0.5f;
  float m_MinVertexDistance = 0.1f;  // metres
  bool m_Emitting = true;
  std::deque<Point> m_Points;  // oldest first
  std::vector<Vector3> m_World;
};

}  // namespace engine
