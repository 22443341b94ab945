#pragma once
// Extra responses of a button. A button animation response reacts to the pointer going down and up on
// its button, only while the button can be used; the scale response shrinks the element while it is
// held. A multi-image button tints a whole list of graphics (icon, label, background) together.

#include <vector>

#include "engine/canvas/event_handlers.h"
#include "engine/canvas/selectable.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class AnimationConfig;

namespace engine {
class Graphic;
}

class ButtonAnimationResponse : public engine::Component,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler {
 public:
  void Serialize(engine::Archive& archive) override;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  /// The button's own flag and the button component enabled; canvas groups are not consulted.
  virtual bool isInteractable() const;
  /// Takes the button beside it when none is wired.
  virtual void OnValidate();

 protected:
  void OnCreate() override;
  virtual void OnPointerDown_Internal(engine::PointerEventData&) {}
  virtual void OnPointerUp_Internal(engine::PointerEventData&) {}

  engine::Ref<engine::Button> m_Button;
};

class ScaleButtonAnimationResponse : public ButtonAnimationResponse {
 public:
  void Serialize(engine::Archive& archive) override;

 protected:
  void OnPointerDown_Internal(engine::PointerEventData& event) override;
  void OnPointerUp_Internal(engine::PointerEventData& event) override;

 private:
  void ScaleTo(const engine::Vector3& scale);

  engine::Vector3 m_MouseDownScale{0.95f, 0.95f, 0.95f};
  engine::Ref<AnimationConfig> m_AnimationConfig;
};

class MultiImageTargetGraphics : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  std::vector<engine::Graphic*> GetTargetGraphics() const;
  /// Fills the list with every graphic on the object and its active children.
  void GetAllGraphics();

 private:
  std::vector<engine::Ref<engine::Graphic>> m_TargetGraphics;
};

class MultiImageButton : public engine::Button {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Refreshes `graphics` from the target list; true when it holds at least one graphic.
  bool GetGraphics();

 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;

 private:
  std::vector<engine::Ref<engine::Graphic>> m_Graphics;
  engine::Ref<MultiImageTargetGraphics> m_TargetGraphics;
};
