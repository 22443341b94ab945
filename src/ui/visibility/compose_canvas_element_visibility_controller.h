#pragma once
// A composite panel: forwards the visibility contract to the controllers on a list of scene objects,
// collected once on first use. Its events are those of the first collected controller.

#include <vector>

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "ui/visibility/ui_visibility_controller.h"

namespace TarnwickGames {

class ComposeCanvasElementVisibilityController : public engine::Component, public IUIVisibilityController {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("visibilityControllers", visibilityControllers);
  }

  /// Every controller on the listed objects, in list and component order, this composite left out.
  const std::vector<IUIVisibilityController*>& uiVisibilityControllers();

  // The event getters need at least one collected controller.
  SubscriptionEvent& GetOnEndHideEvent() override;
  SubscriptionEvent& GetOnEndShowEvent() override;
  SubscriptionEvent& GetOnStartHideEvent() override;
  SubscriptionEvent& GetOnStartShowEvent() override;
  void Hide() override;
  void HideImmediately() override;
  void Show() override;
  void ShowImmediately() override;
  /// The editor's check: drops listed objects that carry no controller.
  virtual void OnValidate();

  std::vector<engine::Ref<engine::SceneObject>> visibilityControllers;  // each needs a controller

 private:
  template <typename F>
  void ForEachLive(F&& call);
  IUIVisibilityController& First();

  bool m_Collected = false;
  std::vector<IUIVisibilityController*> _UIVisibilityControllers;
  std::vector<engine::Ref<engine::Component>> m_Owners;  // the components behind the list, to skip dead ones
};

}  // namespace TarnwickGames
