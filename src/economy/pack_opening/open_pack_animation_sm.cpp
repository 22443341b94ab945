/*
 * Turns a request into a list of sub-packs and steps the shared state machine through it. Unpack
 * fills subPackInfos and starts the machine; StartOpenSubPack then advances currentPackIndex, and
 * the remaining amount counts down the groups inside the current sub-pack. PackInstance makes the
 * bag when it is first asked for. StopStateMachine closes the run by announcing the list. Taps and
 * skips reach the states through events that listen only between Enable and Disable.
 */
#include "economy/pack_opening/open_pack_animation_sm.h"

#include <any>
#include <string>

#include "economy/gacha/abstract_pack.h"
#include "economy/gacha/gacha_pack.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "economy/pack_opening/unpack_states.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/events/game_event_handler.h"
#include "framework/statemachines/state_so.h"

namespace TarnwickGames::UnpackAnimation {

using GachaSystem::Core::GachaCardList;
using GachaSystem::Core::GachaPack;
using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

// --- trigger events ---

OpenPackAnimationSM::MouseClickEvent::~MouseClickEvent() {
  // The opening would otherwise keep a handler pointing at a destroyed event. The reference is
  // tested first, since the opening may have gone before its events.
  if (OpenPackAnimationSM* opening = controller.get())
    opening->OnMouseClicked.UnsubscribeAll(this, &MouseClickEvent::HandleMouseClicked);
}

void OpenPackAnimationSM::MouseClickEvent::Enable() {
  Event::Enable();
  if (controller) controller->OnMouseClicked.Subscribe(this, &MouseClickEvent::HandleMouseClicked);
}

void OpenPackAnimationSM::MouseClickEvent::Disable() {
  Event::Disable();
  if (controller) controller->OnMouseClicked.Unsubscribe(this, &MouseClickEvent::HandleMouseClicked);
}

void OpenPackAnimationSM::MouseClickEvent::HandleMouseClicked() {
  if (controller && Enabled()) TriggerWithCallback();
}

void OpenPackAnimationSM::MouseClickEvent::TriggerWithCallback() {
  // The trigger comes first, so the callback runs when the transition has already been requested.
  Trigger();
  if (callback) callback();
}

OpenPackAnimationSM::SkipEvent::~SkipEvent() {
  if (OpenPackAnimationSM* opening = controller.get())
    opening->OnSkipButtonClicked.UnsubscribeAll(this, &SkipEvent::HandleSkipButtonClicked);
}

void OpenPackAnimationSM::SkipEvent::Enable() {
  Event::Enable();
  if (controller) controller->OnSkipButtonClicked.Subscribe(this, &SkipEvent::HandleSkipButtonClicked);
}

void OpenPackAnimationSM::SkipEvent::Disable() {
  Event::Disable();
  if (controller) controller->OnSkipButtonClicked.Unsubscribe(this, &SkipEvent::HandleSkipButtonClicked);
}

void OpenPackAnimationSM::SkipEvent::HandleSkipButtonClicked() {
  // A click fires nothing once the event is disabled, even if the handler is still reached.
  if (!controller || !Enabled()) return;
  Trigger();
  if (callback) callback();
}

// --- life ---

void OpenPackAnimationSM::Serialize(engine::Archive& archive) {
  EditableStateMachineController::Serialize(archive);
  archive.Field("m_Cam", m_Cam);
  archive.Field("m_Light", m_Light);
  archive.Field("unpackGameObject", unpackGameObject);
  archive.Field("fullScreenBtn", fullScreenBtn);
  archive.Field("skipBtn", skipBtn);
  archive.Field("tapCTA", tapCTA);
  archive.Field("tapToOpenCTA", tapToOpenCTA);
  archive.Field("packNameTxt", packNameTxt);
  archive.Field("freeTxt", freeTxt);
  archive.Field("m_3dObjectContainer", m_3dObjectContainer);
  archive.Field("nonInteractiveCanvas", nonInteractiveCanvas);
  archive.Field("interactiveCanvas", interactiveCanvas);
  archive.Field("fxCanvas", fxCanvas);
  archive.Field("unpackUICanvasGroup", unpackUICanvasGroup);
  archive.Field("remainingCardAmountText", remainingCardAmountText);
  archive.Field("unpackFTUE_CTA", unpackFTUE_CTA);
}

void OpenPackAnimationSM::OnCreate() {
  // The states are set up before the bus listener is added, so a request cannot reach this opening
  // ahead of its first attempt to take them.
  TakeStates();
  if (unpackGameObject) unpackGameObject->SetActive(false);
  GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart, this, &OpenPackAnimationSM::Unpack);
}

void OpenPackAnimationSM::OnStart() {
  if (skipBtn) skipBtn->onClick.Subscribe(this, &OpenPackAnimationSM::HandleSkipClicked);
  if (fullScreenBtn) fullScreenBtn->onClick.Subscribe(this, &OpenPackAnimationSM::HandleMouseClicked);
}

void OpenPackAnimationSM::OnDestroy() {
  GameEventHandler::RemoveActionEvent(UnpackEventCode::OnUnpackStart, this, &OpenPackAnimationSM::Unpack);
}

// --- the shared states ---

OpenPackAnimationSM* OpenPackAnimationSM::StatesOwner() const {
  // TakeStates sets up the whole list with one owner, so the first UnpackStateSO found answers for
  // the rest.
  for (const engine::Ref<EditableStateMachine::StateSO>& state : states) {
    if (auto* unpackState = dynamic_cast<const UnpackStateSO*>(state.get())) return unpackState->Owner();
  }
  return nullptr;
}

void OpenPackAnimationSM::TakeStates() {
  OpenPackAnimationSM* previous = StatesOwner();
  if (previous == this) return;
  // The order matters. The earlier opening stops its current state while the states still point at
  // it, then they are set up for this one, and only then does the earlier one close its run. Its
  // OnUnpackDone therefore goes out when the states have already changed hands.
  if (previous) previous->ReleaseStates();
  const ObjectArray self{this};
  for (const engine::Ref<EditableStateMachine::StateSO>& state : states) state->SetupState(self);
  if (previous) previous->EndReleasedRun();
}

void OpenPackAnimationSM::ReleaseStates() { stateMachineController.Stop(); }

void OpenPackAnimationSM::EndReleasedRun() {
  // Read before isRunning is cleared below. An opening that was neither running nor visible has no
  // run to close and announces nothing.
  const bool showing = isRunning || (unpackGameObject && unpackGameObject->activeSelf());
  isRunning = false;
  if (packInstance) engine::Destroy(&packInstance->sceneObject());
  packInstance.reset();
  currentPackPrefabParent = nullptr;
  if (showing) StopStateMachine();
}

// --- the request ---

namespace {

template <typename T>
const T* Element(const ObjectArray& parameters, size_t index) {
  // The pointer form of any_cast gives null instead of throwing when the stored type is not
  // exactly T, so an element of another type is treated like an absent one.
  return index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
}

// Keeps the order of the cards. The callers dereference what is left, so missing entries must go
// first.
GachaCardList WithoutMissing(const GachaCardList& cards) {
  GachaCardList present;
  for (const auto& card : cards) {
    if (card) present.push_back(card);
  }
  return present;
}

}  // namespace

void OpenPackAnimationSM::Unpack(const ObjectArray& parameters) {
  if (StatesOwner() != this) {
    if (StatesOwner()) return;  // the opening that holds the states answers
    TakeStates();               // the one that held them is gone
  }
  // Drops the sub-packs of an opening this request replaces; their cards were granted when they
  // were added, except those of offers.
  subPackInfos.clear();
  if (const auto* cards = Element<GachaCardList>(parameters, 0))
    AddCardList(*cards, CardPlace::NonPack, nullptr);
  // The index of the first sub-pack of a granted pack; none when no pack gave a sub-pack, so that a
  // request of offers alone opens them too.
  firstNormalPackIndex = -1;
  if (const auto* packs = Element<std::vector<engine::Ref<GachaPack>>>(parameters, 1)) {
    for (const engine::Ref<GachaPack>& pack : *packs) {
      if (!pack) {
        engine::Log::Error("The pack opening was asked to open a pack that is missing", this);
        continue;
      }
      // The size before and after tells whether the pack gave a sub-pack. If loose cards take
      // index 0, a first pack without cards leaves the size at 1, and the next pack with cards
      // sets firstNormalPackIndex to 1.
      const size_t before = subPackInfos.size();
      AddCardList(pack->GenerateCards(), CardPlace::NormalPack, pack.get());
      if (firstNormalPackIndex < 0 && subPackInfos.size() > before)
        firstNormalPackIndex = static_cast<int>(before);
    }
  }
  if (const auto* offers = Element<std::vector<OfferGachaPack>>(parameters, 2)) {
    for (const OfferGachaPack& offer : *offers) {
      if (!offer.gachaPack) {
        engine::Log::Error("The pack opening was offered a pack that is missing", this);
        continue;
      }
      // Built here and not through AddCardList, because that would grant the cards before the
      // video is watched.
      GachaCardList cards = WithoutMissing(offer.gachaPack->GenerateCards());
      if (cards.empty()) continue;  // nothing to offer
      subPackInfos.push_back({GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards),
                              CardPlace::OfferPack, offer.gachaPack, offer.offerRVAdsLocation});
    }
  }
  // Stands one before the first sub-pack, as StartOpenSubPack increments before it reads.
  currentPackIndex = -1;
  if (subPackInfos.empty()) {
    StopStateMachine();  // nothing to show: the opening ends at once
    return;
  }
  if (unpackGameObject) unpackGameObject->SetActive(true);
  StartStateMachine();
}

// A list that is empty, or holds only missing cards, adds no sub-pack, so the opening never stops
// at a bag with nothing in it.
void OpenPackAnimationSM::AddCardList(const GachaCardList& list, CardPlace place, GachaPack* pack) {
  GachaCardList cards = WithoutMissing(list);
  if (cards.empty()) return;
  // Granted before anything is shown, so that skipping or leaving the opening loses no card.
  for (const auto& card : cards) card->GrantReward();
  subPackInfos.push_back(
      {GachaSystem::Core::GachaSystemExtension::GroupDuplicate(cards), place, pack, AdsLocation::None});
}

void OpenPackAnimationSM::GrantRewardOfferPack() {
  for (const auto& group : CurrentGroupedCards()) {
    // Equal cards were merged into one representative, so it is granted once per card: a group of
    // 3 makes three calls. Nothing here records the grant, so a second call would grant the cards
    // again.
    for (int i = 0; i < group.cardsAmount; ++i) group.representativeCard->GrantReward();
  }
}

void OpenPackAnimationSM::StartOpenSubPack() {
  // With 2 sub-packs the indexes -1 and 0 pass and become 0 and 1; at 1 the call is refused. An
  // empty list is refused too, since -1 is not below -1.
  if (IsLastSubPack()) {
    engine::Log::Error("There are no more pack to open", this);
    return;
  }
  if (packNameTxt) packNameTxt->sceneObject().SetActive(false);
  if (freeTxt) freeTxt->sceneObject().SetActive(false);
  // The old bag goes even when the next sub-pack uses the same template, so each sub-pack starts
  // with a fresh bag from PackInstance.
  if (packInstance) engine::Destroy(&packInstance->sceneObject(), true);
  packInstance.reset();
  ++currentPackIndex;
  // Counts groups, not cards: three equal cards and one other give 2. It has to follow the
  // increment, because CurrentGroupedCards reads the new index.
  remainingItemAmount = static_cast<int>(CurrentGroupedCards().size());
  UpdateRemainCardText();
}

void OpenPackAnimationSM::StopStateMachine() {
  EditableStateMachineController::StopStateMachine();
  ObjectArray done;
  // The array stores a copy of the list, so what listeners receive is unaffected when the next
  // request clears subPackInfos. The event goes out before the opening is hidden.
  done.emplace_back(subPackInfos);
  GameEventHandler::Invoke(UnpackEventCode::OnUnpackDone, done);
  if (unpackGameObject) unpackGameObject->SetActive(false);
}

void OpenPackAnimationSM::UpdateRemainCardText() {
  if (remainingCardAmountText) remainingCardAmountText->setText(std::to_string(remainingItemAmount));
}

void OpenPackAnimationSM::SetRemainingItemAmount(int amount) {
  remainingItemAmount = amount;
  UpdateRemainCardText();
}

// --- what the states read ---

const GachaSystem::Core::DuplicateGachaCardsGroup* OpenPackAnimationSM::CurrentGroupedCard() const {
  const auto& groups = CurrentGroupedCards();
  const int index = CurrentShowingCardIndex();
  // With 4 groups the index runs from 0 at 4 remaining to 4 at none remaining, which is past the
  // end and gives null. The check covers only the group: without a current sub-pack the calls
  // above throw.
  return index >= 0 && index < static_cast<int>(groups.size()) ? &groups[index] : nullptr;
}

bool OpenPackAnimationSM::HasOfferSubPack() const {
  for (const SubPackInfo& info : subPackInfos) {
    if (info.cardPlace == CardPlace::OfferPack) return true;
  }
  return false;
}

const engine::Template* OpenPackAnimationSM::CurrentPackPrefab() const {
  // Tested first because CurrentGachaPack throws outside the list. This lets PackInstance be
  // called before the first sub-pack and simply get null, as it does for loose cards.
  if (currentPackIndex < 0 || currentPackIndex >= static_cast<int>(subPackInfos.size())) return nullptr;
  GachaPack* pack = CurrentGachaPack();
  return pack ? pack->PackPrefab() : nullptr;
}

AbstractPack* OpenPackAnimationSM::PackInstance() {
  const engine::Template* prefab = CurrentPackPrefab();
  if (!prefab) return nullptr;
  // Repeated calls within a sub-pack return the same bag as long as it still exists and came from
  // this template.
  if (packInstance && currentPackPrefabParent == prefab) return packInstance.get();
  engine::SceneObject& made = engine::Instantiate(*prefab, m_3dObjectContainer.get());
  auto* bag = made.GetComponent<AbstractPack>();
  if (!bag) {
    engine::Log::Error("The bag template " + prefab->path() + " has no AbstractPack at its root", this);
    // The object was already placed in the container, so it is removed again; packInstance and
    // currentPackPrefabParent stay as they were.
    engine::Destroy(&made, true);
    return nullptr;
  }
  packInstance = bag;
  currentPackPrefabParent = prefab;
  return bag;
}

}  // namespace TarnwickGames::UnpackAnimation
