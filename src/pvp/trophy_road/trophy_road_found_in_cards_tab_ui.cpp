/*
 * Fills the tab beside an arena's section with item tiles and switches it between narrow and wide,
 * grey and coloured. The base Setup records the road and its sections; only then can AddCard,
 * reached through the variants' generation, tell which items belong, so Setup has to run first.
 * AddCard keeps its tiles in cardUIs, and SetLocked and SetExpanding pass their state on to the
 * tiles held there at that moment.
 */
#include "pvp/trophy_road/trophy_road_found_in_cards_tab_ui.h"

#include <algorithm>

#include "economy/items/item_so_helper.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "pvp/trophy_road/road_numbers.h"
#include "ui/widgets/grayscale_ui.h"

namespace TarnwickGames::PvP::TrophyRoad {

namespace {

// An unset reference is skipped, so a template may leave out any part that is switched through
// here.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// --- TrophyRoadFoundInCardUI ---

void TrophyRoadFoundInCardUI::Serialize(engine::Archive& archive) {
  archive.Field("checkmark", checkmark);
  archive.Field("expandContent", expandContent);
  archive.Field("nameText", nameText);
  archive.Field("itemImage", itemImage);
  archive.Field("lockedView", lockedView);
}

void TrophyRoadFoundInCardUI::SetLocked(bool locked) { Show(lockedView, locked); }

void TrophyRoadFoundInCardUI::SetExpanding(bool expanding) { Show(expandContent, expanding); }

void TrophyRoadFoundInCardUI::Setup(GachaItemSO& item) {
  Show(checkmark, ItemSOHelper::IsUnlocked(item));
  if (nameText) nameText->setText(ItemSOHelper::GetDisplayName(item));
  if (itemImage) itemImage->setSprite(ItemSOHelper::GetThumbnailImage(item).get());
}

// --- TrophyRoadFoundInCardsTabUI ---

void TrophyRoadFoundInCardsTabUI::Serialize(engine::Archive& archive) {
  archive.Field("arenaBackgroundImage", arenaBackgroundImage);
  archive.Field("arenaIndexText", arenaIndexText);
  archive.Field("foundInCardUIPrefab", foundInCardUIPrefab);
  archive.Field("cardsContainer", cardsContainer);
  archive.Field("gridLayoutGroup", gridLayoutGroup);
  archive.Field("expandCellWidth", expandCellWidth);
  archive.Field("progressView", progressView);
  archive.Field("currentFill", currentFill);
  archive.Field("highestAchievedFill", highestAchievedFill);
  archive.Field("currentRequiredMedalsText", currentRequiredMedalsText);
  archive.Field("nextRequiredMedalsText", nextRequiredMedalsText);
  archive.Field("grayscaleUI", grayscaleUI);
}

void TrophyRoadFoundInCardsTabUI::OnCreate() {
  if (!gridLayoutGroup) return;
  // Has to be read before SetExpanding changes the grid, since shrinking restores this size. Only
  // the width differs when expanded: a default cell of 80 by 100 with an expanded width of 200
  // gives 200 by 100.
  defaultCellSize = gridLayoutGroup->cellSize();
  expandCellSize = {expandCellWidth, defaultCellSize.y};
}

void TrophyRoadFoundInCardsTabUI::Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& current,
                                        TrophyRoadSO::ArenaSection* next) {
  trophyRoadSO = &road;
  currentSection = &current;
  nextSection = next;
  PvPArenaSO* arena = current.ArenaSO();
  if (!arena) return;
  if (arenaBackgroundImage) arenaBackgroundImage->setSprite(ItemSOHelper::GetThumbnailImage(*arena).get());
  if (arenaIndexText) arenaIndexText->setText(std::to_string(arena->index() + 1));
}

void TrophyRoadFoundInCardsTabUI::AddCard(GachaItemSO& item) {
  PvPArenaSO* arena = currentSection ? currentSection->ArenaSO() : nullptr;
  // Items count arenas from 1 while the arena's index starts at 0: an item with 3 is listed where
  // the index is 2.
  if (!arena || item.foundInArena() != arena->index() + 1) return;
  const engine::Template* made = engine::Content::FindTemplate(foundInCardUIPrefab);
  if (!made) return;
  engine::SceneObject& tile =
      engine::Instantiate(*made, cardsContainer ? cardsContainer.get() : &transform());
  auto* card = tile.GetComponent<TrophyRoadFoundInCardUI>();
  if (!card) return;
  card->Setup(item);
  cardUIs.emplace_back(card);
}

void TrophyRoadFoundInCardsTabUI::SetLocked(bool locked) {
  if (grayscaleUI) grayscaleUI->SetGrayscale(locked);
  for (const auto& card : cardUIs)
    if (card) card->SetLocked(locked);
}

void TrophyRoadFoundInCardsTabUI::SetExpanding(bool expanding) {
  if (expanding && nextSection) {
    // Fills and labels are brought up to date before the view appears. The last arena has no next
    // threshold to measure towards, so its view stays hidden even when expanded.
    UpdateProgressView();
    Show(progressView, true);
  } else {
    Show(progressView, false);
  }
  if (gridLayoutGroup) gridLayoutGroup->setCellSize(expanding ? expandCellSize : defaultCellSize);
  for (const auto& card : cardUIs)
    if (card) card->SetExpanding(expanding);
}

// Both fills are measured between the same two thresholds, so the gap between them shows how far
// the present medals lie below the highest. Nothing here listens for medal changes: between
// expansions a caller has to ask for the refresh.
void TrophyRoadFoundInCardsTabUI::UpdateProgressView() {
  if (!trophyRoadSO || !currentSection || !nextSection) return;
  const float lo = currentSection->GetRequiredMedals();
  const float hi = nextSection->GetRequiredMedals();
  if (currentFill) currentFill->setFillAmount(MedalProgress(trophyRoadSO->CurrentMedals(), lo, hi));
  if (highestAchievedFill)
    highestAchievedFill->setFillAmount(MedalProgress(trophyRoadSO->HighestAchievedMedals(), lo, hi));
  if (currentRequiredMedalsText) currentRequiredMedalsText->setText(FloatText(lo));
  if (nextRequiredMedalsText) nextRequiredMedalsText->setText(FloatText(hi));
}

}  // namespace TarnwickGames::PvP::TrophyRoad
