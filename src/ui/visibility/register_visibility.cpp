/*
 * Enters three panel controllers in the engine's type registry under their qualified names, with
 * two methods for the canvas group panel.
 */
#include "ui/visibility/register_visibility.h"

#include "engine/core/type_registry.h"
#include "ui/visibility/canvas_group_visibility.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"
#include "ui/visibility/rect_transform_tween.h"

namespace ui {

void RegisterVisibilityTypes() {
  using engine::TypeRegistry;
  using namespace TarnwickGames;
  // Held by reference, so that the methods are added to the registered entry itself.
  auto& panel = TypeRegistry::Component<CanvasGroupVisibility>("TarnwickGames.CanvasGroupVisibility");
  TypeRegistry::Method(panel, "Show", &CanvasGroupVisibility::Show);
  TypeRegistry::Method(panel, "Hide", &CanvasGroupVisibility::Hide);
  // The composite and the sliding panel are entered as types alone, without methods.
  TypeRegistry::Component<ComposeCanvasElementVisibilityController>(
      "TarnwickGames.ComposeCanvasElementVisibilityController");
  TypeRegistry::Component<RectTransformTween>("TarnwickGames.RectTransformTween");
}

}  // namespace ui
