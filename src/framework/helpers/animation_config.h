#pragma once
// AnimationConfig: a reusable set of tween settings for show, hide and press animations.

#include <optional>

#include "engine/content/data_asset.h"
#include "engine/core/curve.h"
#include "engine/tween/ease.h"

class AnimationConfig : public engine::DataAsset {
 public:
  void Serialize(engine::Archive& archive) override;

  engine::Ease ease() const { return m_Ease; }
  float coefficient() const { return m_Coefficient; }
  float duration() const { return m_Duration; }
  const std::optional<engine::AnimationCurve>& curve() const { return m_Curve; }

 private:
  engine::Ease m_Ease = engine::Ease::Unset;
  float m_Coefficient = 1;
  float m_Duration = 0.5f;  // seconds
  std::optional<engine::AnimationCurve> m_Curve;
};
