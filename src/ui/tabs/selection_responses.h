#pragma once
// Small reactions to a selectable element's selection: a show/hide animation, a haptic, and an outline
// that is recoloured or switched on and off.

#include "engine/canvas/image.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "ui/feedback/haptic_manager.h"
#include "ui/visibility/visibility_animation.h"
#include "ui/widgets/selection_response.h"

/// Shows its animation when selected and hides it when deselected.
class AnimationSelectionResponse : public engine::Component, public ISelectionResponse {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_TweeningVisibilityAnimation", m_TweeningVisibilityAnimation);
  }
  void Select(bool isForceSelect) override;
  void Deselect() override;

  engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};

/// Plays a preset when the player selects the element; a selection made by code plays nothing.
class HapticSelectionResponse : public engine::Component, public ISelectionResponse {
 public:
  void Serialize(engine::Archive& archive) override { archive.Field("hapticType", hapticType); }
  void Select(bool isForceSelect) override;
  void Deselect() override {}

  HapticTypes hapticType = HapticTypes::Selection;
};

namespace outline_selection_detail {
ENGINE_ENUM(OutlineSelectionBehaviour, int, ChangeColor = 0, SetActive = 1)
}

class OutlineImageSelectionResponse : public engine::Component, public ISelectionResponse {
 public:
  using OutlineSelectionBehaviour = outline_selection_detail::OutlineSelectionBehaviour;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Behaviour", m_Behaviour);
    archive.Field("m_SelectColor", m_SelectColor);
    archive.Field("m_DeselectColor", m_DeselectColor);
    archive.Field("m_OutlineImage", m_OutlineImage);
  }
  void Select(bool isForceSelect) override;
  void Deselect() override;
  /// The editor shows the two colours only for the colour behaviour.
  bool DrawColorPredicate() const { return m_Behaviour == OutlineSelectionBehaviour::ChangeColor; }

  OutlineSelectionBehaviour m_Behaviour = OutlineSelectionBehaviour::ChangeColor;
  engine::Color m_SelectColor = engine::Color::White();
  engine::Color m_DeselectColor = engine::Color::White();
  engine::Ref<engine::Image> m_OutlineImage;

 private:
  void Apply(bool selected);
};
