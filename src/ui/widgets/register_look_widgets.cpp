/*
 * Enters the look widgets in the type registry under fixed text names, so renaming a C++ class
 * does not change its registered name. Nested enums and value types are entered just ahead of the
 * type they belong to. Where a method is to be registered too, the type information returned for
 * its component is kept and the method is added to it.
 */
#include "ui/widgets/register_look_widgets.h"

#include "engine/core/type_registry.h"
#include "ui/widgets/confetti_particle_ui.h"
#include "ui/widgets/grayscale_ui.h"
#include "ui/widgets/grid_layouts.h"
#include "ui/widgets/lazy_transform.h"
#include "ui/widgets/look_widgets.h"

namespace ui {

void RegisterLookWidgetTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Enum<LazyTransform::UpdateMode>("LazyTransform.UpdateMode");
  engine::TypeInfo& lazy = TypeRegistry::Component<LazyTransform>("LazyTransform");
  TypeRegistry::Method(lazy, "Stop", &LazyTransform::Stop);

  engine::TypeInfo& grey = TypeRegistry::Component<GrayscaleUI>("GrayscaleUI");
  TypeRegistry::Method(grey, "SetGrayscale", &GrayscaleUI::SetGrayscale);
  TypeRegistry::Value<GridResizer::ResizeInfo>("GridResizer.ResizeInfo");
  engine::TypeInfo& resizer = TypeRegistry::Component<GridResizer>("GridResizer");
  TypeRegistry::Method(resizer, "UpdateSize", &GridResizer::UpdateSize);
  engine::TypeInfo& grid = TypeRegistry::Component<ScaleGridLayoutGroup>("ScaleGridLayoutGroup");
  TypeRegistry::Method(grid, "UpdateView", &ScaleGridLayoutGroup::UpdateView);
  TypeRegistry::Component<CanvasSortOrderUpdater>("CanvasSortOrderUpdater");
  TypeRegistry::Enum<TextureSize::TextureSizeOption>("TextureSize.TextureSizeOption");
  TypeRegistry::Value<TextureSize>("TextureSize");
  // This class registers itself through its own function, which also returns the type information,
  // so PlayFX is added in the same way as the other methods.
  engine::TypeInfo& confetti = ConfettiParticleUI::RegisterType("ConfettiParticleUI");
  TypeRegistry::Method(confetti, "PlayFX", &ConfettiParticleUI::PlayFX);
  TypeRegistry::Component<AutoSpinAround>("AutoSpinAround");
  TypeRegistry::Component<VideoRecordingFingerController>("VideoRecordingFingerController");
}

}  // namespace ui
