/*
 * Runs the road's screen: it stacks the section views, shows and hides them on bus events and
 * animates the medal fills. Setup builds the views once, after the first yield of a routine begun
 * in OnStart; opening and closing then only change visibility, listeners and routines. The medals
 * of the last opening live in static fields, so a newly made screen starts its fills from them. A
 * pack opening that starts while the screen is visible closes it, and its end raises the opened
 * event again, which brings control back to HandleOpened.
 */
#include "pvp/trophy_road/trophy_road_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "framework/events/game_event_handler.h"
#include "pvp/trophy_road/trophy_road_arena_section_ui.h"
#include "pvp/trophy_road/trophy_road_pointer_ui.h"
#include "pvp/trophy_road/trophy_road_so.h"

namespace TarnwickGames::PvP::TrophyRoad {

using Kestrune::Events::EventCode;
using Kestrune::Events::GameEventHandler;

namespace {

template <typename T>
void Listen(const EventCode& code, T* target, void (T::*handler)()) {
  // A code without an id is passed over here and in StopListening alike, so an event left unset
  // simply has no effect.
  if (auto id = code.eventCode()) GameEventHandler::AddActionEvent(id, target, handler);
}

template <typename T>
void StopListening(const EventCode& code, T* target, void (T::*handler)()) {
  if (auto id = code.eventCode()) GameEventHandler::RemoveActionEvent(id, target, handler);
}

}  // namespace

void TrophyRoadUI::ResetStatics() {
  // Makes the next Setup take the present medals as its starting point again.
  s_FirstTimeSetup = true;
  s_LastOpenHighestAchievedMedals = 0;
  s_LastOpenCurrentMedals = 0;
}

void TrophyRoadUI::Serialize(engine::Archive& archive) {
  archive.Field("trophyRoadOpenedEventCode", trophyRoadOpenedEventCode);
  archive.Field("trophyRoadClosedEventCode", trophyRoadClosedEventCode);
  archive.Field("unpackStartEventCode", unpackStartEventCode);
  archive.Field("unpackDoneEventCode", unpackDoneEventCode);
  archive.Field("trophyRoadSO", trophyRoadSO);
  archive.Field("canvasGroup", canvasGroup);
  archive.Field("arenaSectionUIPrefab", arenaSectionUIPrefab);
  archive.Field("scrollRect", scrollRect);
  archive.Field("scrollViewContent", scrollViewContent);
  archive.Field("pointerUI", pointerUI);
}

engine::RectTransform& TrophyRoadUI::ContentParent() const {
  // The content must have a parent; one that is not a RectTransform makes the reference cast throw
  // std::bad_cast.
  return dynamic_cast<engine::RectTransform&>(*scrollViewContent->parent());
}

void TrophyRoadUI::OnCreate() {
  Listen(trophyRoadOpenedEventCode, this, &TrophyRoadUI::HandleOpened);
  Listen(trophyRoadClosedEventCode, this, &TrophyRoadUI::HandleClosed);
}

void TrophyRoadUI::OnDestroy() {
  // All four are removed, as the screen may be destroyed while visible or while it waits for a
  // pack opening to end.
  StopListening(trophyRoadOpenedEventCode, this, &TrophyRoadUI::HandleOpened);
  StopListening(trophyRoadClosedEventCode, this, &TrophyRoadUI::HandleClosed);
  StopListening(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
  StopListening(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

void TrophyRoadUI::OnStart() { StartRoutine(SetupNextFrame()); }

engine::Routine TrophyRoadUI::SetupNextFrame() {
  // No section views exist until the routine resumes here, so an opening before that finds no
  // currentSectionUI to scroll to.
  YIELD(nullptr);
  Setup();
}

void TrophyRoadUI::UpdateLastOpenMedals() {
  s_LastOpenHighestAchievedMedals = trophyRoadSO->HighestAchievedMedals();
  s_LastOpenCurrentMedals = trophyRoadSO->CurrentMedals();
}

void TrophyRoadUI::Setup() {
  // On the first setup of a run the present medals count as already shown. A player who starts
  // with 120 medals sees fills standing at 120 instead of climbing from 0.
  if (s_FirstTimeSetup) UpdateLastOpenMedals();
  s_FirstTimeSetup = false;

  const engine::Template* prefab = engine::Content::FindTemplate(arenaSectionUIPrefab);
  TrophyRoadArenaSectionUI* previous = nullptr;
  for (TrophyRoadSO::ArenaSection& section : trophyRoadSO->ArenaSections()) {
    if (!prefab) break;
    engine::SceneObject& made = engine::Instantiate(*prefab, scrollViewContent.get());
    auto* view = made.GetComponent<TrophyRoadArenaSectionUI>();
    if (!view) break;
    // Each section is drawn under the one below it, so that a section's top badge, the next arena's
    // threshold, lies over the next banner's edge.
    made.setName(fmt::format("Section {}", sectionUIs.size() + 1));
    made.transform().SetAsFirstSibling();
    // Heights add up from the foot: sections 400 and 300 high stand at 0 and 400, and the content
    // becomes 700 high.
    view->SetPosY(previous ? previous->PosY() + previous->Height() : 0);
    view->Setup(*trophyRoadSO, section);
    sectionUIs.emplace_back(view);
    view->UpdateFillsImmediately(s_LastOpenHighestAchievedMedals, s_LastOpenCurrentMedals);
    // The lowest section whose current fill is not full is where the player stands. If all are
    // full, the last one is taken after the loop.
    if (!currentSectionUI && !view->IsCurrentFillFull()) currentSectionUI = view;
    view->OnExpand.Subscribe(this, &TrophyRoadUI::HandleSectionExpand);
    view->OnShrink.Subscribe(this, &TrophyRoadUI::HandleSectionShrink);
    previous = view;
  }
  // A road without sections shows an empty scroll view.
  if (!currentSectionUI && previous) currentSectionUI = previous;
  const float height = previous ? previous->PosY() + previous->Height() : 0;
  scrollViewContent->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
  // As a child of the content, the marker scrolls along with the sections.
  if (pointerUI) pointerUI->transform().SetParent(scrollViewContent.get());
}

void TrophyRoadUI::SetVisible(bool visible) {
  isVisible = visible;
  // Hiding works through the canvas group alone, so this code leaves the object active, able to
  // hear the opened event. Without raycast blocking, the invisible screen lets touches through.
  canvasGroup->setAlpha(visible ? 1 : 0);
  canvasGroup->setInteractable(visible);
  canvasGroup->setBlocksRaycasts(visible);
}

void TrophyRoadUI::SetInertia(bool inertia) {
  if (scrollRect) scrollRect->setInertia(inertia);
}

void TrophyRoadUI::SnapScrollViewAt(float yPos) {
  const engine::Vector2 at = scrollViewContent->anchoredPosition();
  // With a viewport 1000 high and yPos 1800, y becomes -800: the content moves down by 800 and its
  // height 1800 meets the viewport's top. The value is not clamped here.
  scrollViewContent->setAnchoredPosition({at.x, ContentParent().rect().height - yPos});
}

void TrophyRoadUI::HandleOpened() {
  if (isVisible) return;
  SetVisible(true);
  Listen(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
  // Must stay ahead of UpdateLastOpenMedals: the routine compares the present medals with
  // s_LastOpenCurrentMedals to detect a loss, and updating first would make the two equal.
  StartRoutine(CRPlayUpdatingUIAnimation());
  UpdateLastOpenMedals();
  if (currentSectionUI) {
    // Half a viewport is added so that the player's place lands in the middle. For a section at
    // 400, a fill of 150 and a viewport of 1000, the top is at 1050 and height 550 sits at the
    // centre.
    SnapScrollViewAt(currentSectionUI->PosY() +
                     currentSectionUI->GetFillHeightFromMedals(trophyRoadSO->CurrentMedals()) +
                     ContentParent().rect().height / 2);
  }
  SetInertia(true);
}

void TrophyRoadUI::HandleClosed() {
  if (!isVisible) return;
  for (const auto& view : sectionUIs)
    if (view) view->UpdateUIImmediately();
  SetVisible(false);
  StopListening(unpackStartEventCode, this, &TrophyRoadUI::HandleUnpackStart);
  // May cut the opening animation short before it makes the group interactable again; the
  // SetVisible(true) of the next opening restores that.
  StopAllRoutines();
  if (pointerUI) pointerUI->Hide();
  for (const auto& view : sectionUIs)
    if (view) view->Shrink();
  // Comes after the shrinks, because a shrink reported through OnShrink turns inertia back on in
  // HandleSectionShrink.
  SetInertia(false);
}

void TrophyRoadUI::HandleUnpackStart() {
  HandleClosed();
  // The start event is listened to only while the screen is visible, so a pack opened from
  // elsewhere does not make the road appear afterwards.
  Listen(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

void TrophyRoadUI::HandleUnpackDone() {
  // Reopens through the bus rather than by calling HandleOpened, so other listeners of the opened
  // event hear of it too.
  if (auto id = trophyRoadOpenedEventCode.eventCode())
    GameEventHandler::Invoke(id, Kestrune::Events::ObjectArray{});
  // Removed after one use, so that each hiding leads to a single reopening.
  StopListening(unpackDoneEventCode, this, &TrophyRoadUI::HandleUnpackDone);
}

void TrophyRoadUI::HandleSectionExpand(const ExpandEventData& data) {
  // Inertia is off while a section is expanded, so leftover scrolling speed does not carry the
  // content away from the snapped place.
  SetInertia(false);
  if (data.sectionUI) SnapScrollViewAt(data.sectionUI->PosY() + data.sectionUI->Height());
}

void TrophyRoadUI::HandleSectionShrink(const ShrinkEventData&) { SetInertia(true); }

engine::Routine TrophyRoadUI::CRPlayUpdatingUIAnimation() {
  canvasGroup->setInteractable(false);
  const float newHighest = trophyRoadSO->HighestAchievedMedals();
  const float newCurrent = trophyRoadSO->CurrentMedals();
  std::vector<engine::Ref<TrophyRoadArenaSectionUI>> changed;
  // Collected in road order, from the lowest section up.
  for (const auto& view : sectionUIs)
    if (view && view->NeedUpdate(newHighest, newCurrent)) changed.push_back(view);
  if (!changed.empty()) {
    // Medals lost since the last opening: the highest sections move first.
    if (newCurrent < s_LastOpenCurrentMedals) std::reverse(changed.begin(), changed.end());
    // The last section to move is where the medals end up. If a fall from 250 to 50 changes three
    // sections, they run third, second, first, and the first becomes current; a rise ends at the
    // highest changed one.
    currentSectionUI = changed.back();
    // Sections move one at a time, and every highest-medals fill finishes before the first
    // current-medals fill starts. Each view is checked again, as it may be gone after a wait.
    for (const auto& view : changed)
      if (view) YIELD(view->CRPlayUpdatingHighestAchievedFillAnimation(newHighest));
    for (const auto& view : changed)
      if (view) YIELD(view->CRPlayUpdatingCurrentFillAnimation(newCurrent));
  }
  // Reached even when no section changed, so an opening without new medals still shows the marker.
  if (currentSectionUI && pointerUI) {
    pointerUI->SetAnchor(currentSectionUI->PointerAnchor());
    pointerUI->Show(true);
  }
  canvasGroup->setInteractable(true);
}

}  // namespace TarnwickGames::PvP::TrophyRoad
