/*
 * Fills the button's medal count, progress fills and claimable badge from the road asset. Both
 * paths end in UpdateView: the routine started in OnStart, and the bus listener that OnCreate adds
 * and OnDestroy removes. UpdateView reads every value anew, so it can run any number of times.
 */
#include "pvp/trophy_road/open_trophy_road_button.h"

#include <string>

#include "engine/core/archive.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"
#include "pvp/trophy_road/trophy_road_event_code.h"

namespace TarnwickGames::PvP::TrophyRoad {

using Kestrune::Events::GameEventHandler;

void OpenTrophyRoadButton::OnCreate() {
  currentMedalsText.Init();
  GameEventHandler::AddActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                   &OpenTrophyRoadButton::HandleTrophyRoadClosed);
}

void OpenTrophyRoadButton::OnDestroy() {
  // Owner and method must match those given in OnCreate, or the listener would stay on the bus
  // after the button is gone.
  GameEventHandler::RemoveActionEvent(TrophyRoadEventCode::OnTrophyRoadClosed, this,
                                      &OpenTrophyRoadButton::HandleTrophyRoadClosed);
}

void OpenTrophyRoadButton::OnStart() { StartRoutine(RefreshAfterDelay()); }

engine::Routine OpenTrophyRoadButton::RefreshAfterDelay() {
  // TrophyRoad waits the same 0.1 s, so both waits can end in one frame. The extra frame lets its
  // check unlock milestones before the badge counts them.
  YIELD(engine::WaitForSeconds(kRefreshDelay));
  YIELD(nullptr);  // after the road's entry, which checks after the same delay
  UpdateView();
}

void OpenTrophyRoadButton::UpdateView() {
  float current = 0;
  float highest = 0;
  trophyRoadSO->TryGetHighestArenaProgressValues(current, highest);  // both 0 when it fails
  if (currentProgressImage) currentProgressImage->setFillAmount(current);
  if (highestAchievedProgressImage) highestAchievedProgressImage->setFillAmount(highest);

  // When the blueprint gives no text, the label keeps what it showed.
  if (std::optional<std::string> text =
          currentMedalsText.FillBlueprint(ExtensionMethods::ToRoundedText(trophyRoadSO->CurrentMedals())))
    currentMedalsText.SetText(*text);

  // The badge is reached only through this label's parent, so without the label there is nothing
  // to show or hide.
  if (!claimableCountText) return;
  const int count = trophyRoadSO->GetClaimableCount();
  engine::Transform* badge = claimableCountText->transform().parent();
  // At 0 the whole badge goes and the label keeps its old number, which the next positive count
  // overwrites.
  if (count <= 0) {
    if (badge) badge->sceneObject().SetActive(false);
    return;
  }
  if (badge) badge->sceneObject().SetActive(true);  // back again once a milestone is claimable
  claimableCountText->setText(std::to_string(count));
}

void OpenTrophyRoadButton::Serialize(engine::Archive& archive) {
  archive.Field("currentMedalsText", currentMedalsText);
  archive.Field("currentProgressImage", currentProgressImage);
  archive.Field("highestAchievedProgressImage", highestAchievedProgressImage);
  archive.Field("trophyRoadSO", trophyRoadSO);
  archive.Field("claimableCountText", claimableCountText);
}

}  // namespace TarnwickGames::PvP::TrophyRoad
