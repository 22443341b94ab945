/*
 * Shows, hides and hands out events on behalf of the controllers found on the listed scene
 * objects. The first call that needs them walks the objects and fills two parallel lists, the
 * controllers and references to the components behind them; later calls reuse both. The show and
 * hide operations go through ForEachLive to the controllers whose component still lives, while the
 * event getters go through First to the front one alone. A change to visibilityControllers after
 * that first walk has no effect on what was collected.
 */
#include "ui/visibility/compose_canvas_element_visibility_controller.h"

#include <stdexcept>

namespace TarnwickGames {

const std::vector<IUIVisibilityController*>&
ComposeCanvasElementVisibilityController::uiVisibilityControllers() {
  if (m_Collected) return _UIVisibilityControllers;
  m_Collected = true;
  for (const engine::Ref<engine::SceneObject>& holder : visibilityControllers) {
    engine::SceneObject* object = holder.get();
    if (!object) continue;
    for (engine::Component* component : object->components()) {
      // A cross cast from the engine base: it gives null for a component that does not implement
      // the contract. Leaving out this component keeps a composite that lists its own object from
      // calling itself without end.
      auto* controller = dynamic_cast<IUIVisibilityController*>(component);
      if (!controller || component == this || component->IsDestroying()) continue;
      // The two lists grow together, so one index names the same component in both.
      _UIVisibilityControllers.push_back(controller);
      m_Owners.push_back(component);
    }
  }
  return _UIVisibilityControllers;
}

template <typename F>
void ComposeCanvasElementVisibilityController::ForEachLive(F&& call) {
  uiVisibilityControllers();
  // Copied: a controller's operation may change which objects live.
  std::vector<engine::Ref<engine::Component>> owners = m_Owners;
  std::vector<IUIVisibilityController*> controllers = _UIVisibilityControllers;
  for (size_t i = 0; i < controllers.size(); ++i) {
    // Tested just before the call, so a controller destroyed by an earlier one in this loop is
    // skipped.
    if (owners[i]) call(*controllers[i]);
  }
}

IUIVisibilityController& ComposeCanvasElementVisibilityController::First() {
  const auto& controllers = uiVisibilityControllers();
  if (controllers.empty()) throw std::logic_error("a composite panel without controllers has no events");
  return *controllers.front();
}

SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndHideEvent() {
  return First().GetOnEndHideEvent();
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnEndShowEvent() {
  return First().GetOnEndShowEvent();
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartHideEvent() {
  return First().GetOnStartHideEvent();
}
SubscriptionEvent& ComposeCanvasElementVisibilityController::GetOnStartShowEvent() {
  return First().GetOnStartShowEvent();
}

void ComposeCanvasElementVisibilityController::Hide() {
  ForEachLive([](IUIVisibilityController& c) { c.Hide(); });
}
void ComposeCanvasElementVisibilityController::HideImmediately() {
  ForEachLive([](IUIVisibilityController& c) { c.HideImmediately(); });
}
void ComposeCanvasElementVisibilityController::Show() {
  ForEachLive([](IUIVisibilityController& c) { c.Show(); });
}
void ComposeCanvasElementVisibilityController::ShowImmediately() {
  ForEachLive([](IUIVisibilityController& c) { c.ShowImmediately(); });
}

void ComposeCanvasElementVisibilityController::OnValidate() {
  // Empty references go too. The order of the rest is kept, which matters because the first
  // collected controller supplies the events.
  std::erase_if(visibilityControllers, [](const engine::Ref<engine::SceneObject>& holder) {
    engine::SceneObject* object = holder.get();
    return !object || object->GetComponent<IUIVisibilityController>() == nullptr;
  });
}

}  // namespace TarnwickGames
