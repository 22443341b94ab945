#pragma once
// Clipping: everything below a Mask or a RectMask2D is cut to that rectangle, both when it is drawn
// and when it is hit. A RectMask2D may inset its rectangle.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

struct Rect;

class Mask : public Component {
 public:
  void Serialize(Archive& archive) override;

 private:
  bool m_ShowMaskGraphic = true;  // stored with the mask; its own graphic is drawn either way
};

class RectMask2D : public Component {
 public:
  void Serialize(Archive& archive) override;
  /// Insets from the rectangle's edges in canvas units: left, bottom, right, top.
  const Vector4& padding() const { return m_Padding; }
  void setPadding(const Vector4& padding) { m_Padding = padding; }

 private:
  Vector4 m_Padding{0, 0, 0, 0};
};

/// The world rectangle that the masks above `transform` (not on it) leave visible; none when nothing
/// clips it.
std::optional<Rect> ClipRectAbove(const Transform& transform);

}  // namespace engine
