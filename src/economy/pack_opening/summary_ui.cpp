/*
 * Shows a list of card groups in a fixed pool of card views and scales the grid to its column
 * count. OnCreate keeps the authored cell scale and spacing, and SetupCards derives the current
 * ones from them, so it has to run after OnCreate.
 */
#include "economy/pack_opening/summary_ui.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace TarnwickGames::UnpackAnimation {

void SummaryUI::Serialize(engine::Archive& archive) {
  ComposeCanvasElementVisibilityController::Serialize(archive);
  archive.Field("scaleGridLayoutGroup", scaleGridLayoutGroup);
  archive.Field("cellScaleAnimationCurve", cellScaleAnimationCurve);
  archive.Field("cardControllers", cardControllers);
}

void SummaryUI::OnCreate() {
  if (!scaleGridLayoutGroup) return;
  originalScale = scaleGridLayoutGroup->cellScale;
  originalSpacing = scaleGridLayoutGroup->spacing;
}

engine::RectTransform* SummaryUI::rect() const { return dynamic_cast<engine::RectTransform*>(&transform()); }

void SummaryUI::SetupCards(const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& cards,
                           int fixedColumn) {
  // All views go off first, so views left from a longer list do not stay visible.
  for (const auto& view : cardControllers) {
    if (view) view->sceneObject().SetActive(false);
  }
  // With 15 groups and 12 views, the first 12 groups are shown and the warning is logged.
  const size_t shown = std::min(cards.size(), cardControllers.size());
  if (shown < cards.size()) {
    engine::Log::Warningf("The summary shows {} of {} card groups: it has no more card views", shown,
                          cards.size());
  }
  for (size_t i = 0; i < shown; ++i) {
    if (!cardControllers[i]) continue;
    cardControllers[i]->sceneObject().SetActive(true);
    cardControllers[i]->Setup(cards[i], true);
  }
  if (!scaleGridLayoutGroup) return;
  scaleGridLayoutGroup->fixedColumn = fixedColumn;
  const float factor = cellScaleAnimationCurve.Evaluate(static_cast<float>(fixedColumn));
  // Scaled from the stored originals, not from the current values, so repeated calls do not
  // compound the factor.
  scaleGridLayoutGroup->cellScale = originalScale * factor;
  scaleGridLayoutGroup->spacing = originalSpacing * factor;
  scaleGridLayoutGroup->UpdateView();
}

}  // namespace TarnwickGames::UnpackAnimation
