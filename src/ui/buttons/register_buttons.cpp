/*
 * Registers the three button components that can be placed on objects under their class names; the
 * shared base ButtonAnimationResponse is not among them.
 */
#include "ui/buttons/register_buttons.h"

#include "engine/core/type_registry.h"
#include "ui/buttons/button_responses.h"

namespace ui {

void RegisterButtonTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<ScaleButtonAnimationResponse>("ScaleButtonAnimationResponse");
  TypeRegistry::Component<MultiImageTargetGraphics>("MultiImageTargetGraphics");
  TypeRegistry::Component<MultiImageButton>("MultiImageButton");
}

}  // namespace ui
