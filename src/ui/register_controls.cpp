#include "ui/register_controls.h"

#include "engine/core/type_registry.h"
#include "framework/core/run_statics.h"
#include "ui/feedback/force_click_ui.h"
#include "ui/scroll/auto_move_next_scroll_snap.h"
#include "ui/scroll/central_snap_scroll_view.h"
#include "ui/scroll/recycle_list_view.h"
#include "ui/scroll/snappable_scroll_view.h"
#include "ui/tabs/docker_button.h"
#include "ui/tabs/docker_controller.h"
#include "ui/tabs/docker_tab.h"
#include "ui/tabs/main_tab_unit.h"
#include "ui/tabs/selection_responses.h"
#include "ui/tabs/tabbar_controller.h"
#include "ui/tabs/tabview.h"
#include "ui/widgets/advanced_slider.h"
#include "ui/widgets/progress_bar_vfx.h"

namespace ui {

void RegisterControlTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<TarnwickGames::UI::ForceClickUI>("TarnwickGames.UI.ForceClickUI");
  TypeRegistry::Component<AdvancedSlider>("AdvancedSlider");
  TypeRegistry::Component<ProgressBarVFX>("ProgressBarVFX");

  TypeRegistry::Component<Kestrune::GUI::SnappableScrollView>("Kestrune.GUI.SnappableScrollView");
  TypeRegistry::Component<TarnwickGames::CentralSnapScrollView>("TarnwickGames.CentralSnapScrollView");
  TypeRegistry::Component<TarnwickGames::RecycleListView>("TarnwickGames.RecycleListView");
  TypeRegistry::Component<AutoMoveNextScrollSnap>("AutoMoveNextScrollSnap");

  TypeRegistry::Value<TarnwickGames::TabbarController::TabButton>("TarnwickGames.TabbarController.TabButton");
  TypeRegistry::Component<TarnwickGames::TabbarController>("TarnwickGames.TabbarController");
  TypeRegistry::Component<TarnwickGames::Tabview>("TarnwickGames.Tabview");
  TypeRegistry::Component<TarnwickGames::MainTabUnit>("TarnwickGames.MainTabUnit");

  TypeRegistry::Enum<ButtonType>("ButtonType");
  TypeRegistry::Component<DockerButton>("DockerButton");
  engine::TypeInfo& variant = TypeRegistry::Component<DVDockerButton>("DVDockerButton");
  // An event bound by name reaches the variant's own pair.
  TypeRegistry::Method(variant, "Select", &DVDockerButton::VariantSelect);
  TypeRegistry::Method(variant, "Deselect", &DVDockerButton::VariantDeselect);
  TypeRegistry::Component<DockerTab>("DockerTab");
  TypeRegistry::Component<DockerController>("DockerController");
  framework::AddStaticReset(&DockerController::ResetStatics);
  TypeRegistry::Component<AnimationSelectionResponse>("AnimationSelectionResponse");
  TypeRegistry::Component<HapticSelectionResponse>("HapticSelectionResponse");
  TypeRegistry::Enum<OutlineImageSelectionResponse::OutlineSelectionBehaviour>(
      "OutlineImageSelectionResponse.OutlineSelectionBehaviour");
  TypeRegistry::Component<OutlineImageSelectionResponse>("OutlineImageSelectionResponse");
}

}  // namespace ui
