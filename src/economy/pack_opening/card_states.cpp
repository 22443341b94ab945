/*
 * Three states of the opening: a card effect flying up out of the bag, the card itself on show,
 * and an effect dropping down. Setup makes each state's objects once and hides them; StateEnable
 * shows and starts them, StateDisable stops and hides them again, and ReleaseInstances destroys
 * them. The states share the controller's remaining amount, from which the index of the current
 * card is derived: the flight up reads it to tell the first card from later ones, and showing a
 * card lowers it.
 */
#include "economy/items/item_so_helper.h"
#include "economy/pack_opening/bag.h"
#include "economy/pack_opening/card_controller.h"
#include "economy/pack_opening/unpack_event_code.h"
#include "economy/pack_opening/unpack_state_support.h"
#include "economy/pack_opening/unpack_states.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "framework/events/game_event_handler.h"

namespace TarnwickGames::UnpackAnimation {

using Kestrune::Events::ObjectArray;
using namespace unpack_support;

namespace {

// Gives null when the object is not laid out on a canvas, so callers check before moving it.
engine::RectTransform* RectOf(engine::SceneObject& object) {
  return dynamic_cast<engine::RectTransform*>(&object.transform());
}

constexpr float kOpenSpeedFlying = 1;  // the bag's opening plays at this speed while a card flies out
constexpr float kOpenSpeedShown = 3;   // and faster once the card is shown

}  // namespace

// --- the flights ---

void CardFlightStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("cardJumpOutDuration", cardJumpOutDuration);
  archive.Field("startYOffset", startYOffset);
  archive.Field("cardFXPrefab", cardFXPrefab);
}

// The rest position is read here, before any flight has moved the effect, because every flight
// ends on it. Without an instance or a RectTransform the transitions receive a null rect.
void CardFlightStateSO::Setup() {
  engine::RectTransform* rect = nullptr;
  if (engine::SceneObject* made = MakeInstance(cardFXPrefab, controller->FXCanvas(), this)) {
    made->SetActive(false);
    cardFXInstance = made;
    rect = RectOf(*made);
    if (rect) originalPos = engine::Vector3(rect->anchoredPosition(), 0);
  }
  unpackCanvasGroup = controller->UnpackUICanvasGroup();
  SetupTransitions({controller.get(), rect});
}

void CardFlightStateSO::ReleaseInstances() {
  DestroyMade(cardFXInstance.get());
  cardFXInstance.reset();
}

// Places the effect startYOffset away from its rest position and moves it back there. With a rest
// y of 0 and an offset of 300, direction -1 starts at -300 and +1 starts at 300. The caller must
// have checked cardFXInstance, which is dereferenced here.
void CardFlightStateSO::StartFlight(float direction, float delay, bool playOnStart) {
  if (unpackCanvasGroup) unpackCanvasGroup->setAlpha(1);
  engine::SceneObject& effect = *cardFXInstance;
  effect.SetActive(true);
  if (!playOnStart) PlayEffects(effect);
  engine::RectTransform* rect = RectOf(effect);
  if (!rect) return;
  // A tween left from an earlier flight would pull the same rect against the new one.
  engine::Tweens::Kill(rect);
  const engine::Vector2 rest(originalPos);
  rect->setAnchoredPosition(rest + engine::Vector2(0, direction * startYOffset));
  engine::Tween flight = engine::DoAnchorPos(*rect, rest, cardJumpOutDuration).SetDelay(delay);
  if (playOnStart) {
    // The callback holds its own reference instead of the state, and tests it because the effect
    // can be destroyed during the delay. Effects and sound thus begin with the movement, not with
    // the wait before it.
    engine::Ref<engine::SceneObject> played = cardFXInstance;
    flight.OnStart([played] {
      if (played) PlayEffects(*played);
      PlaySound(GeneralSFX::UIOpenBox);
    });
  }
}

void CardFlightStateSO::EndFlight() {
  engine::SceneObject& effect = *cardFXInstance;
  // A state can be left in mid-flight, so the tween is killed before the position is set;
  // otherwise it would go on moving the hidden effect.
  if (engine::RectTransform* rect = RectOf(effect)) {
    engine::Tweens::Kill(rect);
    rect->setAnchoredPosition(engine::Vector2(originalPos));
  }
  StopEffects(effect);
  effect.SetActive(false);
}

void CardFlyingUpStateSO::Serialize(engine::Archive& archive) {
  CardFlightStateSO::Serialize(archive);
  archive.Field("delayToFirstOpenCard", delayToFirstOpenCard);
  archive.Field("delayToOpenCard", delayToOpenCard);
}

void CardFlyingUpStateSO::StateEnable() {
  if (!cardFXInstance || !controller) return;
  auto* bag = dynamic_cast<Bag*>(controller->PackInstance());
  // The index is 0 until ShowingCardStateSO lowers the remaining amount for the first time, so
  // this holds once per sub-pack. It picks the trigger and the delay, and it limits the light and
  // OnOpenSubPackStart to the first card.
  const bool first = controller->CurrentShowingCardIndex() == 0;
  if (bag && bag->packAnimator) {
    bag->packAnimator->SetFloat("OpenSpeed", kOpenSpeedFlying);
    bag->packAnimator->SetTrigger(first ? "FirstOpen" : "Open");
  }
  if (first) {
    if (bag && bag->lightFX) bag->lightFX->Play();
    ObjectArray opened;
    opened.emplace_back(controller->CurrentSubPackInfo());
    Kestrune::Events::GameEventHandler::Invoke(UnpackEventCode::OnOpenSubPackStart, opened);
  }
  PlaySound(GeneralSFX::UIBoxShaking);
  StartFlight(-1, first ? delayToFirstOpenCard : delayToOpenCard, true);
}

void CardFlyingUpStateSO::StateDisable() {
  if (!cardFXInstance || !controller) return;
  auto* bag = dynamic_cast<Bag*>(controller->PackInstance());
  // The bag's animation is not stopped with the flight; it runs on at the higher speed behind the
  // shown card.
  if (bag && bag->packAnimator) bag->packAnimator->SetFloat("OpenSpeed", kOpenSpeedShown);
  EndFlight();
}

void CardDropDownStateSO::StateEnable() {
  // Starts above the rest position with no delay, and plays the effects at once rather than from
  // the tween's start.
  if (cardFXInstance) StartFlight(+1, 0, false);
}

void CardDropDownStateSO::StateDisable() {
  if (cardFXInstance) EndFlight();
}

// --- a card shown ---

void ShowingCardStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("minShowingCardTime", minShowingCardTime);
  archive.Field("cardControllerPrefab", cardControllerPrefab);
  archive.Field("cardFXPrefabs", cardFXPrefabs);
}

void ShowingCardStateSO::Setup() {
  tapCTAText = controller->TapCTA();
  engine::Transform* layer =
      controller->UnpackUICanvasGroup() ? &controller->UnpackUICanvasGroup()->transform() : nullptr;
  if (engine::SceneObject* made = MakeInstance(cardControllerPrefab, layer, this)) {
    made->SetActive(false);
    cardControllerInstance = made->GetComponent<AbstractCardController>();
  }
  cardFXList.clear();
  // A prefab that gives no instance still takes a slot, as null, so that positions in cardFXList
  // keep matching those in cardFXPrefabs, which the choice by rarity relies on.
  for (const std::string& prefab : cardFXPrefabs) {
    engine::SceneObject* made = MakeInstance(prefab, controller->FXCanvas(), this);
    if (made) made->SetActive(false);
    cardFXList.push_back(made);
  }
  SetupTransitions({controller.get(), cardControllerInstance.get(), minShowingCardTime});
}

void ShowingCardStateSO::ReleaseInstances() {
  // The component is only a handle: the whole object made from the prefab has to go, not just the
  // controller on it.
  if (cardControllerInstance) DestroyMade(&cardControllerInstance->sceneObject());
  cardControllerInstance.reset();
  for (const engine::Ref<engine::SceneObject>& effect : cardFXList) DestroyMade(effect.get());
  cardFXList.clear();
  cardExplosionFX.reset();
}

// Slot 0 serves cards without a rarity module and rarities other than Epic (slot 1) and Legendary
// (slot 2). A list too short for the slot gives no effect rather than a lesser one.
engine::SceneObject* ShowingCardStateSO::GetCorrespondingShowingCardFX(
    const GachaSystem::Core::GachaCard& card) const {
  size_t index = 0;
  if (auto rarity = card.GetModule<RarityItemModule>()) {
    if (rarity->rarityType() == RarityType::Legendary) index = 2;
    if (rarity->rarityType() == RarityType::Epic) index = 1;
  }
  return index < cardFXList.size() ? cardFXList[index].get() : nullptr;
}

void ShowingCardStateSO::StateEnable() {
  if (!controller) return;
  const GachaSystem::Core::DuplicateGachaCardsGroup* shown = controller->CurrentGroupedCard();
  if (!shown) return;
  // The group is copied before the remaining amount drops, because the drop moves the controller
  // on to the next group. With 5 groups and 5 remaining the index is 0; once 4 remain it is
  // already 1.
  currentCard = *shown;
  controller->SetRemainingItemAmount(controller->RemainingItemAmount() - 1);
  cardExplosionFX = GetCorrespondingShowingCardFX(*currentCard.representativeCard);
  if (engine::SceneObject* effect = cardExplosionFX.get()) {
    effect->SetActive(true);
    PlayEffects(*effect);
  }
  if (AbstractCardController* view = cardControllerInstance.get()) {
    // Cleared before Setup, which may set it again straight away, as CardController does. Clearing
    // it afterwards would lose that and the prompt would never appear.
    view->IsAnimationEnded = false;
    view->sceneObject().SetActive(true);
    view->Setup(currentCard, false);
  }
  if (tapCTAText) ResetPrompt(*tapCTAText, false);
  PlaySound(GeneralSFX::UICardFlip);
  elapsedTime = 0;
  isCTAShown = false;
}

void ShowingCardStateSO::StateUpdate() {
  if (!controller) return;
  // Needs both the minimum time and a finished reveal. The time is tested before this frame is
  // added, so the prompt comes one update after the minimum is reached.
  if (!isCTAShown && elapsedTime >= minShowingCardTime && cardControllerInstance &&
      cardControllerInstance->IsAnimationEnded)
    ShowCTA();
  elapsedTime += engine::Time::deltaTime();
}

void ShowingCardStateSO::ShowCTA() {
  isCTAShown = true;
  if (tapCTAText) ShowPrompt(*tapCTAText);
}

void ShowingCardStateSO::StateDisable() {
  if (!controller) return;
  if (engine::SceneObject* effect = cardExplosionFX.get()) {
    StopEffects(*effect);
    effect->SetActive(false);
  }
  if (AbstractCardController* view = cardControllerInstance.get()) {
    view->IsAnimationEnded = true;
    view->sceneObject().SetActive(false);
  }
  if (tapCTAText) ResetPrompt(*tapCTAText, false);
  // Marks the prompt as shown so that an update arriving after the state is left cannot bring it
  // back.
  isCTAShown = true;
}

}  // namespace TarnwickGames::UnpackAnimation
