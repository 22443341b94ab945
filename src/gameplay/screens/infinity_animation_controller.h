#pragma once
// The drag hint: a finger tracing a loop over the joystick's area, with its label. It is shown one
// frame into Prepare and hidden when play begins.

#include <optional>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class RectTransform;
class SceneObject;
class TrailRenderer;
}  // namespace engine

/// The drag hint: a finger tracing a loop over the joystick's area, with a label.
class InfinityAnimationController : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The first hint made; later ones destroy themselves.
  static InfinityAnimationController* Instance();

  /// At the given anchored position, or where it was authored.
  void Show(std::optional<engine::Vector3> anchoredPosition = std::nullopt);
  void Hide();

 protected:
  void OnCreate() override;

 private:
  engine::Ref<engine::Animator> infinityContainerAnimator;  // its object carries the hint's rectangle
  engine::Ref<engine::TrailRenderer> trailRenderer;
  engine::Ref<engine::SceneObject> m_DragText;
  engine::Vector3 originalAnchoredPosition{0, 0, 0};
  engine::Ref<engine::RectTransform> m_HintRectangle;

  static inline engine::Ref<InfinityAnimationController> s_Instance;
};
