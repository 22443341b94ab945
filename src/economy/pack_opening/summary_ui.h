#pragma once
// The summary that closes a sub-pack: every group of its cards in a grid whose cells shrink as the rows
// grow wider. It shows as many groups as it has card views.

#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/pack_opening/card_controller.h"
#include "engine/core/archive.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/visibility/compose_canvas_element_visibility_controller.h"
#include "ui/widgets/grid_layouts.h"

namespace engine {
class RectTransform;
}

namespace TarnwickGames::UnpackAnimation {

class SummaryUI : public ComposeCanvasElementVisibilityController {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Fills the first views with the groups, hides the rest and lays them out in `fixedColumn` columns.
  void SetupCards(const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& cards, int fixedColumn);
  engine::RectTransform* rect() const;

  engine::Ref<ScaleGridLayoutGroup> scaleGridLayoutGroup;
  engine::AnimationCurve cellScaleAnimationCurve;  // cell scale factor by the number of columns
  std::vector<engine::Ref<AbstractCardController>> cardControllers;

 protected:
  void OnCreate() override;

 private:
  float originalScale = 1;
  engine::Vector2 originalSpacing{0, 0};
};

}  // namespace TarnwickGames::UnpackAnimation
