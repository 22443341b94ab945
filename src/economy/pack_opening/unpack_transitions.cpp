/*
 * Decides when the pack opening leaves one state for the next. SetupTransition fills a
 * transition's event from an untyped parameter array, and the event then tests its own condition:
 * timers and positions in Update, taps in HandleMouseClicked, the offer through the panel's own
 * events. Where sibling events split on the sub-pack's place, the remaining items or the last
 * sub-pack, their conditions exclude each other. Timed events zero their clock in Enable, so a
 * re-enabled event counts afresh.
 */
#include "economy/pack_opening/unpack_transitions.h"

#include <any>

#include "economy/pack_opening/card_controller.h"
#include "economy/pack_opening/offer_new_bag_ui.h"
#include "economy/pack_opening/summary_ui.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace TarnwickGames::UnpackAnimation {

using Kestrune::Events::ObjectArray;

namespace {

/// The element at `index` when it holds a T*; null otherwise.
template <typename T>
T* Param(const ObjectArray& parameters, size_t index) {
  if (index >= parameters.size()) return nullptr;
  // The pointer form of any_cast yields null on a mismatch instead of throwing. The match is
  // exact: a pointer stored under a derived type, or a Ref, is not found, so the sender must store
  // precisely a T*.
  T* const* value = std::any_cast<T*>(&parameters[index]);
  return value ? *value : nullptr;
}

float FloatParam(const ObjectArray& parameters, size_t index, float fallback) {
  if (index >= parameters.size()) return fallback;
  // No numeric conversion happens here: 2.0f is taken, while a double 2.0 or an int 2 gives the
  // fallback.
  const float* value = std::any_cast<float>(&parameters[index]);
  return value ? *value : fallback;
}

CardPlace PlaceOf(const OpenPackAnimationSM& controller) { return controller.CurrentSubPackInfo().cardPlace; }

}  // namespace

// --- preparing ---

void PrepareToDropBagEvent::Update() {
  if (Enabled() && controller && PlaceOf(*controller) != CardPlace::NonPack) Trigger();
}

void PrepareToDropBagTransitionSO::SetupTransition(const ObjectArray& parameters) {
  if (auto* controller = Param<OpenPackAnimationSM>(parameters, 0)) event().controller = controller;
}

void PrepareToCardDropDownEvent::Update() {
  // The exact complement of PrepareToDropBagEvent's test, so for a given place just one of the two
  // can fire.
  if (Enabled() && controller && PlaceOf(*controller) == CardPlace::NonPack) Trigger();
}

void PrepareToCardDropDownTransitionSO::SetupTransition(const ObjectArray& parameters) {
  if (auto* controller = Param<OpenPackAnimationSM>(parameters, 0)) event().controller = controller;
}

// --- the drop ---

void DropBagTimerEvent::Enable() {
  Event::Enable();
  elapsedTime = 0;
}

void DropBagTimerEvent::Update() {
  if (!Enabled() || !controller) return;
  // IsTimed may dereference the controller, so the null check above has to come first.
  if (!IsTimed()) return;
  elapsedTime += engine::Time::deltaTime();
  // The clock keeps growing past dropBagTime when the place belongs to the sibling transition;
  // this event then simply stays quiet.
  if (elapsedTime >= dropBagTime && PlaceOf(*controller) == Place()) Trigger();
}

bool DropBagToOfferBagTransitionSO::DropBagEvent::IsTimed() const {
  // For the first normal sub-pack Update returns before its comparison, so even a dropBagTime of 0
  // cannot fire this event.
  return !controller->IsFirstNormalSubPack();
}

namespace {
template <typename E>
void SetupDropEvent(E& event, const ObjectArray& parameters) {
  auto* controller = Param<OpenPackAnimationSM>(parameters, 0);
  if (!controller) return;
  event.controller = controller;
  // The current value is its own fallback, so an array without a duration leaves it unchanged.
  event.dropBagTime = FloatParam(parameters, 1, event.dropBagTime);
}
}  // namespace

void DropBagToWaitForOpenTransitionSO::SetupTransition(const ObjectArray& parameters) {
  SetupDropEvent(*m_Event, parameters);
}

void DropBagToOfferBagTransitionSO::SetupTransition(const ObjectArray& parameters) {
  SetupDropEvent(*m_Event, parameters);
}

// --- waiting for a tap ---

void WaitForOpenToFlyingCardTransitionSO::SetupTransition(const ObjectArray& parameters) {
  if (auto* controller = Param<OpenPackAnimationSM>(parameters, 0)) waitForOpenEvent->controller = controller;
}

void WaitForOpenToSummaryTransitionSO::SetupTransition(const ObjectArray& parameters) {
  if (auto* controller = Param<OpenPackAnimationSM>(parameters, 0)) skipEvent->controller = controller;
}

// --- the offer ---

void OfferBagToCardFlyingUpEvent::Enable() {
  Event::Enable();
  if (!offerUI) return;
  // Remembers the panel actually subscribed to: offerUI is public and can be reassigned while the
  // event is enabled, and Disable must leave the old panel's list.
  m_Subscribed = offerUI;
  Subscribe(*offerUI);
}

void OfferBagToCardFlyingUpEvent::Disable() {
  Event::Disable();
  if (OfferNewBagUI* panel = m_Subscribed.get()) Unsubscribe(*panel);
  // Makes a repeated Disable harmless. The derived destructor calls Disable while its own
  // Unsubscribe override still applies; the base destructor's call then finds no panel.
  m_Subscribed.reset();
}

void OfferBagToCardFlyingUpEvent::Subscribe(OfferNewBagUI& panel) {
  panel.OnRVWatched.Subscribe(this, &OfferBagToCardFlyingUpEvent::Handle);
}

void OfferBagToCardFlyingUpEvent::Unsubscribe(OfferNewBagUI& panel) {
  panel.OnRVWatched.Unsubscribe(this, &OfferBagToCardFlyingUpEvent::Handle);
}

void OfferBagToCardFlyingUpEvent::Handle() {
  if (Enabled()) Trigger();
}

void OfferBagToEndEvent::Subscribe(OfferNewBagUI& panel) {
  // Handle is inherited, so its member pointer has the base class's type, and the cast gives the
  // object pointer the same type. Unsubscribe passes the identical pair.
  panel.OnNoThanksButtonClicked.Subscribe(static_cast<OfferBagToCardFlyingUpEvent*>(this),
                                          &OfferBagToEndEvent::Handle);
}

void OfferBagToEndEvent::Unsubscribe(OfferNewBagUI& panel) {
  panel.OnNoThanksButtonClicked.Unsubscribe(static_cast<OfferBagToCardFlyingUpEvent*>(this),
                                            &OfferBagToEndEvent::Handle);
}

void OfferBagToCardFlyingUpTransitionSO::SetupTransition(const ObjectArray& parameters) {
  // EventOf is virtual, so this one setup also serves the transition for a declined offer.
  if (auto* panel = Param<OfferNewBagUI>(parameters, 0)) EventOf()->offerUI = panel;
}

// --- a card's flight ---

void CardFlyingUpEvent::Update() {
  if (!Enabled() || !controller || !cardFXRect) return;
  // A tolerance, since an animated position need not land exactly on its target: 0.004 away fires,
  // 0.02 does not.
  if (glm::distance(cardFXRect->anchoredPosition(), targetCardPos) < 0.01f) TriggerWithCallback();
}

void CardFlyingUpToShowingCardTransitionSO::SetupTransition(const ObjectArray& parameters) {
  auto* controller = Param<OpenPackAnimationSM>(parameters, 0);
  if (!controller) return;
  event().controller = controller;
  if (auto* rect = Param<engine::RectTransform>(parameters, 1)) {
    event().cardFXRect = rect;
    // The target is wherever the rectangle stands now, so setup must run while it is at its
    // resting place, before the animation moves it.
    event().targetCardPos = rect->anchoredPosition();
  }
}

// --- a shown card ---

void ShowingCardToSummaryEvent::Enable() {
  MouseClickEvent::Enable();
  elapsedTime = 0;
}

void ShowingCardToSummaryEvent::Update() {
  if (Enabled() && elapsedTime < minShowingCardTime) elapsedTime += engine::Time::deltaTime();
}

void ShowingCardToSummaryEvent::HandleMouseClicked() {
  // An early tap is dropped, not queued: with a minimum of 1 second, a tap at 0.8 has to be
  // repeated.
  if (!controller || !Enabled() || elapsedTime < minShowingCardTime) return;
  if (!cardController || !cardController->IsAnimationEnded) return;
  if (IsConditionMet()) TriggerWithCallback();
}

// The controller is used unchecked because HandleMouseClicked has tested it. With 0 items left
// this condition holds; with 3 left, the place chooses between the two overrides below.
bool ShowingCardToSummaryEvent::IsConditionMet() const { return controller->RemainingItemAmount() <= 0; }

bool ShowingCardToFlyingUpEvent::IsConditionMet() const {
  return controller->RemainingItemAmount() > 0 && PlaceOf(*controller) != CardPlace::NonPack;
}

bool ShowingCardToCardDroppingDownTransitionSO::ShowingCardToFlyingUpEvent::IsConditionMet() const {
  return controller->RemainingItemAmount() > 0 && PlaceOf(*controller) == CardPlace::NonPack;
}

void ShowingCardToSummaryTransitionSO::SetupTransition(const ObjectArray& parameters) {
  auto* controller = Param<OpenPackAnimationSM>(parameters, 0);
  if (!controller) return;
  ShowingCardToSummaryEvent& event = *EventOf();
  event.controller = controller;
  // Unlike the time, a missing card view replaces the old one with null, and taps are then
  // refused.
  event.cardController = Param<AbstractCardController>(parameters, 1);
  event.minShowingCardTime = FloatParam(parameters, 2, event.minShowingCardTime);
}

// --- the summary ---

void SummaryToPrepareEvent::Enable() {
  MouseClickEvent::Enable();
  elapsedTime = 0;
}

void SummaryToPrepareEvent::Update() {
  if (!Enabled() || !summaryUI || elapsedTime >= minShowingCardTime) return;
  // Without a panel the clock stands still, so taps are refused for any minimum above zero.
  if (summaryUI->sceneObject().activeInHierarchy()) elapsedTime += engine::Time::deltaTime();
}

void SummaryToPrepareEvent::HandleMouseClicked() {
  if (!controller || !Enabled() || elapsedTime < minShowingCardTime) return;
  if (IsConditionMet()) TriggerWithCallback();
}

bool SummaryToPrepareEvent::IsConditionMet() const { return !controller->IsLastSubPack(); }

// The negation of the base condition: a tap either prepares the next sub-pack or ends the opening.
bool SummaryToEndEvent::IsConditionMet() const { return controller->IsLastSubPack(); }

void SummaryToPrepareTransitionSO::SetupTransition(const ObjectArray& parameters) {
  auto* controller = Param<OpenPackAnimationSM>(parameters, 0);
  if (!controller) return;
  SummaryToPrepareEvent& event = *EventOf();
  event.controller = controller;
  event.summaryUI = Param<SummaryUI>(parameters, 1);
  event.minShowingCardTime = FloatParam(parameters, 2, event.minShowingCardTime);
}

}  // namespace TarnwickGames::UnpackAnimation
