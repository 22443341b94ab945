/*
 * Enters the animated panels, the show/hide animations, the enums they use and the screen clamp in
 * the engine's type registry. Each component is registered first, and the type info this returns
 * is passed to PanelMethods, which adds the same four operations to it. The names are plain string
 * literals, separate from the C++ identifiers, so renaming a class does not change its registered
 * name.
 */
#include "ui/visibility/register_visibility_animations.h"

#include "engine/core/type_registry.h"
#include "ui/visibility/scale_up_visibility.h"
#include "ui/visibility/screen_clamped_ui.h"
#include "ui/visibility/tweening_animation_visibility.h"
#include "ui/visibility/visibility_animation.h"
#include "ui/visibility/zooming_visibility.h"

namespace ui {

namespace {

/// The contract's four operations, for content that shows or hides a panel from an event.
template <typename T>
void PanelMethods(engine::TypeInfo& type) {
  // The member pointers are resolved at compile time, so a T that lacks one of the four operations
  // does not build.
  engine::TypeRegistry::Method(type, "Show", &T::Show);
  engine::TypeRegistry::Method(type, "Hide", &T::Hide);
  engine::TypeRegistry::Method(type, "ShowImmediately", &T::ShowImmediately);
  engine::TypeRegistry::Method(type, "HideImmediately", &T::HideImmediately);
}

}  // namespace

void RegisterVisibilityAnimationTypes() {
  using engine::TypeRegistry;
  // These three enums are the types of serialized fields in the animations registered below.
  TypeRegistry::Enum<VisibilityState>("VisibilityState");
  TypeRegistry::Enum<AbstractTweeningVisibilityAnimation::AnimationConfigPair>(
      "AbstractTweeningVisibilityAnimation.AnimationConfigPair");
  TypeRegistry::Enum<TranslateTweeningVisibilityAnimation::PositionProperty>(
      "TranslateTweeningVisibilityAnimation.PositionProperty");

  PanelMethods<ScaleUpVisibility>(TypeRegistry::Component<ScaleUpVisibility>("ScaleUpVisibility"));
  PanelMethods<ZoomingVisibility>(TypeRegistry::Component<ZoomingVisibility>("ZoomingVisibility"));
  PanelMethods<TweeningAnimationVisibility>(
      TypeRegistry::Component<TweeningAnimationVisibility>("TweeningAnimationVisibility"));

  // The common base gets no methods here; each concrete animation below adds its own.
  // TweeningAnimationVisibility refers to its animation by this base type.
  TypeRegistry::Component<AbstractTweeningVisibilityAnimation>("AbstractTweeningVisibilityAnimation");
  PanelMethods<ScaleTweeningVisibilityAnimation>(
      TypeRegistry::Component<ScaleTweeningVisibilityAnimation>("ScaleTweeningVisibilityAnimation"));
  PanelMethods<SetActiveVisibilityAnimation>(
      TypeRegistry::Component<SetActiveVisibilityAnimation>("SetActiveVisibilityAnimation"));
  // Kept in a named reference because this type gets a fifth method, OnValidate, after the usual
  // four.
  engine::TypeInfo& translate =
      TypeRegistry::Component<TranslateTweeningVisibilityAnimation>("TranslateTweeningVisibilityAnimation");
  PanelMethods<TranslateTweeningVisibilityAnimation>(translate);
  TypeRegistry::Method(translate, "OnValidate", &TranslateTweeningVisibilityAnimation::OnValidate);

  // Has no show or hide, so it is entered without methods.
  TypeRegistry::Component<ScreenClampedUI>("ScreenClampedUI");
}

}  // namespace ui
