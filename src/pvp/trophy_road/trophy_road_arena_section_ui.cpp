/*
 * Builds and animates one arena's stretch of the road. Setup stacks rows from the banner onwards,
 * one per milestone and one for the next arena's threshold, and sizes the section to hold them.
 * GetFillHeightFromMedals maps medals onto those rows; both the immediate updates and the tweens
 * take their targets from it, so Setup has to come first. UpdateUIImmediately ends running
 * animations before it writes, while the CR routines move the fills over time. Expanding the
 * found-in tab is independent of the fills.
 */
#include "pvp/trophy_road/trophy_road_arena_section_ui.h"

#include "economy/items/item_so_helper.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "pvp/trophy_road/road_numbers.h"
#include "pvp/trophy_road/trophy_road_arena_banner_ui.h"
#include "pvp/trophy_road/trophy_road_found_in_cards_tab_ui.h"
#include "pvp/trophy_road/trophy_road_reward_ui.h"
#include "ui/widgets/confetti_particle_ui.h"

namespace TarnwickGames::PvP::TrophyRoad {

namespace {

// Null when the transform is not a RectTransform. The callers dereference the result unchecked, so
// the section and its fill images must be canvas objects.
engine::RectTransform* RectOf(const engine::Component& component) {
  return dynamic_cast<engine::RectTransform*>(&component.transform());
}

}  // namespace

// --- MilestoneUI ---

TrophyRoadArenaSectionUI::MilestoneUI::MilestoneUI(engine::RectTransform& row) : rectTransform(&row) {
  // A copy of an inactive base row would stay hidden without this.
  row.sceneObject().SetActive(true);
  requiredAmountText = row.sceneObject().GetComponentInChildren<engine::TextGraphic>();
}

engine::RectTransform& TrophyRoadArenaSectionUI::MilestoneUI::RectTransform() const { return *rectTransform; }

TrophyRoadRewardUI* TrophyRoadArenaSectionUI::MilestoneUI::RewardUI() const { return rewardUI.get(); }

float TrophyRoadArenaSectionUI::MilestoneUI::PosY() const { return rectTransform->anchoredPosition().y; }

void TrophyRoadArenaSectionUI::MilestoneUI::SetPosY(float value) {
  // The x offset is forced to 0, whereas the section's own SetPosY keeps its x.
  rectTransform->setAnchoredPosition({0, value});
}

void TrophyRoadArenaSectionUI::MilestoneUI::SetRequiredAmount(float value) {
  // Kept even without a label, because the fill heights are computed from it.
  requiredAmount = value;
  if (requiredAmountText) requiredAmountText->setText(FloatText(value));
}

void TrophyRoadArenaSectionUI::MilestoneUI::SetRewardUI(TrophyRoadRewardUI* value) { rewardUI = value; }

// --- Fill ---

float TrophyRoadArenaSectionUI::Fill::Height() const { return RectTransform().rect().height; }

void TrophyRoadArenaSectionUI::Fill::SetHeight(float value) {
  // Height reads the rect back, so a fill's size is its only state and a tween can start from
  // wherever the fill stands.
  RectTransform().SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, value);
}

void TrophyRoadArenaSectionUI::Fill::Serialize(engine::Archive& archive) {
  archive.Field("fillImage", fillImage);
}

engine::RectTransform& TrophyRoadArenaSectionUI::Fill::RectTransform() const { return *RectOf(*fillImage); }

// --- TrophyRoadArenaSectionUI ---

void TrophyRoadArenaSectionUI::Serialize(engine::Archive& archive) {
  archive.Field("spacing", spacing);
  archive.Field("rewardUIPrefab", rewardUIPrefab);
  archive.Field("upcomingContentLabelPrefab", upcomingContentLabelPrefab);
  archive.Field("bannerUI", bannerUI);
  archive.Field("milestoneBase", milestoneBase);
  archive.Field("pointerAnchor", pointerAnchor);
  archive.Field("fillBackground", fillBackground);
  archive.Field("currentfill", currentfill);
  archive.Field("highestAchievedFill", highestAchievedFill);
  archive.Field("cardsTabUI", cardsTabUI);
  archive.Field("expandableTab", expandableTab);
  archive.Field("expandTabWidth", expandTabWidth);
  archive.Field("shrinkTrigger", shrinkTrigger);
  archive.Field("darkLayer", darkLayer);
}

float TrophyRoadArenaSectionUI::PosY() const { return RectOf(*this)->anchoredPosition().y; }

void TrophyRoadArenaSectionUI::SetPosY(float value) {
  engine::RectTransform& rect = *RectOf(*this);
  rect.setAnchoredPosition({rect.anchoredPosition().x, value});
}

const std::vector<TrophyRoadSO::Milestone>& TrophyRoadArenaSectionUI::SectionMilestones() const {
  // A shared empty list lets this return a reference even before Setup has assigned a section.
  static const std::vector<TrophyRoadSO::Milestone> none;
  return section ? section->Milestones() : none;
}

engine::RectTransform* TrophyRoadArenaSectionUI::PointerAnchor() const { return pointerAnchor.get(); }

// True once the current medals reach the last row's amount, as the mapping then gives the whole
// height. During a tween it follows the drawn fill and not the target.
bool TrophyRoadArenaSectionUI::IsCurrentFillFull() const { return currentfill.Height() >= Height(); }

void TrophyRoadArenaSectionUI::OnCreate() {
  // Taken before SetExpanding resizes the tab, since this is the width that shrinking returns to.
  if (expandableTab) defaultTabWidth = expandableTab->rect().width;
  if (shrinkTrigger) shrinkTrigger->setEnabled(false);
}

void TrophyRoadArenaSectionUI::AddRow(float posY, float requiredAmount) {
  engine::SceneObject& copy = engine::Instantiate(milestoneBase->sceneObject(), milestoneBase->parent());
  // The cast is to a reference, so a base row without a RectTransform throws std::bad_cast instead
  // of giving null.
  MilestoneUI& row = milestoneUIs.emplace_back(dynamic_cast<engine::RectTransform&>(copy.transform()));
  row.SetPosY(posY);
  row.SetRequiredAmount(requiredAmount);
}

// AddRow appends and nothing here empties milestoneUIs, so Setup expects to run once per view.
void TrophyRoadArenaSectionUI::Setup(TrophyRoadSO& road, TrophyRoadSO::ArenaSection& value) {
  trophyRoadSO = &road;
  section = &value;
  nextSection = nullptr;
  std::vector<TrophyRoadSO::ArenaSection>& sections = road.ArenaSections();
  // Sections are compared by address, so the one passed in must be an element of the road's own
  // list and not a copy. The last section finds no next one. Writing i + 1 < size() also avoids
  // the wrap-around of size() - 1 on an empty list.
  for (size_t i = 0; i + 1 < sections.size(); ++i)
    if (&sections[i] == section) nextSection = &sections[i + 1];

  // h is the running height. With spacing 100, two milestones and a next arena, the banner takes 0
  // to 100, the milestones stand at 200 and 300, the next arena's row at 400, and the section is
  // 400 high. Without a next arena the height is the same, but no row stands at its end.
  float h = spacing;
  if (bannerUI && section->ArenaSO()) bannerUI->Setup(spacing, *section->ArenaSO());
  std::vector<TrophyRoadSO::Milestone>& milestones = section->Milestones();
  for (size_t i = 0; i < milestones.size(); ++i) {
    TrophyRoadSO::Milestone& milestone = milestones[i];
    h += spacing;
    AddRow(h, milestone.RequiredAmount());
    MilestoneUI& row = milestoneUIs.back();
    if (milestone.Reward()) {
      if (const engine::Template* made = engine::Content::FindTemplate(rewardUIPrefab)) {
        auto* reward = engine::Instantiate(*made, &row.RectTransform()).GetComponent<TrophyRoadRewardUI>();
        // A row whose reward view could not be made keeps none, which is why users of RewardUI
        // test for null.
        if (reward) {
          reward->Setup(milestone, road);
          row.SetRewardUI(reward);
        }
      }
    } else if (i + 1 == milestones.size()) {
      // Only the section's last milestone gets this label, and only when it has no reward. An
      // earlier one without a reward shows just its amount.
      if (const engine::Template* label = engine::Content::FindTemplate(upcomingContentLabelPrefab))
        engine::Instantiate(*label, &row.RectTransform());
    }
  }
  h += spacing;
  // This row gives the fill a stretch to climb between the last milestone and the next arena's
  // threshold.
  if (nextSection) AddRow(h, nextSection->GetRequiredMedals());
  fillBackground.SetHeight(h);
  SetHeight(h);
  // Must follow SetHeight, because it sizes the view's rect by Height().
  SetupCardsTab();
  UpdateLockedViewsImmediately();
}

void TrophyRoadArenaSectionUI::SetupCardsTab() {
  RectOf(*this)->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, Height());
  if (cardsTabUI && trophyRoadSO && section) cardsTabUI->Setup(*trophyRoadSO, *section, nextSection);
}

// Finds the first row that needs more than the given medals and interpolates between it and the
// row before; an amount equal to the medals counts as reached. With rows of 100 medals at height
// 200 and 200 medals at 300, 150 medals give t = 0.5 and height 250. The scan relies on amounts
// that ascend with the rows.
float TrophyRoadArenaSectionUI::GetFillHeightFromMedals(float medals) const {
  size_t i = 0;
  while (i < milestoneUIs.size() && !(milestoneUIs[i].RequiredAmount() > medals)) ++i;
  // Tested before i == 0, so a section without rows counts as full.
  if (i == milestoneUIs.size()) return Height();
  // Below the first amount the fill does not grow by degrees but stays at the banner's edge.
  if (i == 0) return spacing;
  const MilestoneUI& a = milestoneUIs[i - 1];
  const MilestoneUI& b = milestoneUIs[i];
  const float t = a.RequiredAmount() == b.RequiredAmount()
                      ? 0
                      : MedalProgress(medals, a.RequiredAmount(), b.RequiredAmount());
  return a.PosY() + t * (b.PosY() - a.PosY());
}

void TrophyRoadArenaSectionUI::UpdateFillsImmediately(float highest, float current) {
  highestAchievedFill.SetHeight(GetFillHeightFromMedals(highest));
  currentfill.SetHeight(GetFillHeightFromMedals(current));
}

// Compares drawn heights instead of medals, so a change that does not move this section's fills,
// such as one wholly beyond its last row, asks for no update.
bool TrophyRoadArenaSectionUI::NeedUpdate(float highest, float current) const {
  if (!Approximately(highestAchievedFill.Height(), GetFillHeightFromMedals(highest))) return true;
  return !Approximately(currentfill.Height(), GetFillHeightFromMedals(current));
}

void TrophyRoadArenaSectionUI::UpdateLockedViewsImmediately() {
  // Without a section or an arena asset the view is shown as unlocked.
  const bool locked = section && section->ArenaSO() && !ItemSOHelper::IsUnlocked(*section->ArenaSO());
  if (darkLayer) darkLayer->setEnabled(locked);
  if (bannerUI) bannerUI->SetLocked(locked);
  if (cardsTabUI) cardsTabUI->SetLocked(locked);
}

void TrophyRoadArenaSectionUI::UpdateUIImmediately() {
  // Both must end before the heights are written: a running tween would overwrite them on a later
  // frame, and a waiting routine would go on to start its next tween.
  StopAllRoutines();
  ClearTweens();
  if (trophyRoadSO)
    UpdateFillsImmediately(trophyRoadSO->HighestAchievedMedals(), trophyRoadSO->CurrentMedals());
  UpdateLockedViewsImmediately();
  for (const MilestoneUI& row : milestoneUIs)
    if (TrophyRoadRewardUI* reward = row.RewardUI()) reward->UpdateUIImmediately();
}

void TrophyRoadArenaSectionUI::ClearTweens() {
  for (engine::Tween& tween : tweens) tween.Kill();
  tweens.clear();
}

engine::Tween TrophyRoadArenaSectionUI::FillTween(Fill& fill, float target) {
  engine::Ref<engine::Image> image = fill.fillImage;
  Fill* moved = &fill;  // a member of this view, which the link outlives
  engine::Tween tween =
      engine::Tweens::To<float>([moved] { return moved->Height(); },
                                [moved](float height) { moved->SetHeight(height); }, target, kFillTweenTime);
  tween.SetTarget(image.get()).SetLink(this);
  return tween;
}

engine::Wait TrophyRoadArenaSectionUI::WaitForFillTween(Fill& fill, float target) {
  // A fill already in place starts no tween, which would otherwise hold the routine for the full
  // tween time with nothing to see.
  if (Approximately(fill.Height(), target)) return {};
  engine::Tween tween = FillTween(fill, target);
  // The list is how ClearTweens reaches a tween that is still running.
  tweens.push_back(tween);
  return engine::WaitWhile([tween] { return tween.IsActive(); });
}

engine::Routine TrophyRoadArenaSectionUI::CRPlayUpdatingHighestAchievedFillAnimation(float highest) {
  const float oldHeight = highestAchievedFill.Height();
  const float newHeight = GetFillHeightFromMedals(highest);
  const MilestoneUI* passed = nullptr;
  // Only a rising fill can reveal an arena or pass a row; a falling one goes straight to its new
  // height.
  if (newHeight > oldHeight) {
    // A dark layer still on over an unlocked arena means the view lags behind the data, so the
    // unlocking has yet to be shown. The refresh turns the layer off, which keeps the confetti
    // from playing again for it.
    if (darkLayer && darkLayer->enabled() && section && section->ArenaSO() &&
        ItemSOHelper::IsUnlocked(*section->ArenaSO())) {
      UpdateLockedViewsImmediately();
      if (ConfettiParticleUI* confetti = ConfettiParticleUI::Instance()) confetti->PlayFX();
      YIELD(engine::WaitForSeconds(kUnlockedPause));
    }
    for (const MilestoneUI& row : milestoneUIs) {
      // A row exactly at the old height was passed earlier, and one exactly at the new height is
      // passed now: a rise from 200 to 300 picks the row at 300. The search stops at the first,
      // lowest match.
      if (row.PosY() > oldHeight && row.PosY() <= newHeight) {
        passed = &row;
        break;
      }
    }
  }
  if (passed && passed->RewardUI()) {
    // The fill halts at the row while its reward animates, then climbs on. If the row is itself
    // the target, the last wait starts no tween.
    YIELD(WaitForFillTween(highestAchievedFill, passed->PosY()));
    YIELD(passed->RewardUI()->CRUpdateUIAnimation());
    YIELD(WaitForFillTween(highestAchievedFill, newHeight));
  } else {
    YIELD(WaitForFillTween(highestAchievedFill, newHeight));
  }
}

engine::Routine TrophyRoadArenaSectionUI::CRPlayUpdatingCurrentFillAnimation(float current) {
  YIELD(WaitForFillTween(currentfill, GetFillHeightFromMedals(current)));
}

void TrophyRoadArenaSectionUI::SetExpanding(bool expanding) {
  // Repeated calls with the same state stop here, so they raise no further event.
  if (expanding == isExpanding) return;
  if (expandableTab)
    expandableTab->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal,
                                             expanding ? expandTabWidth : defaultTabWidth);
  if (shrinkTrigger) shrinkTrigger->setEnabled(expanding);
  if (cardsTabUI) cardsTabUI->SetExpanding(expanding);
  if (expanding) {
    OnExpand.Raise(ExpandEventData{this});
  } else {
    OnShrink.Raise(ShrinkEventData{this});
  }
  // Set after the event, so a handler that reads the flag during the call still sees the former
  // state.
  isExpanding = expanding;
}

}  // namespace TarnwickGames::PvP::TrophyRoad
