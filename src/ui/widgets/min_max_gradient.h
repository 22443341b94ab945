#pragma once
// A colour setting that is either one colour or a gradient over 0..1, as particle colours are.

#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"
#include "engine/render/gradient.h"

namespace Kestrune::GUI {

ENGINE_ENUM(GradientMode, int, Color = 0, Gradient = 1)

struct MinMaxGradient {
  GradientMode mode = GradientMode::Color;
  engine::Color color = engine::Color::White();
  engine::Gradient gradient;

  engine::Color Evaluate(float time) const {
    return mode == GradientMode::Gradient ? gradient.Evaluate(time) : color;
  }
  void Serialize(engine::Archive& archive) {
    archive.Field("m_Mode", mode);
    archive.Field("m_Color", color);
    archive.Field("m_Gradient", gradient);
  }
};

}  // namespace Kestrune::GUI
