/*
 * Drives the opening from preparation through the bag drop, the wait for a tap and the offer of
 * another bag to the end. SetupState binds a state to one opening and runs its Setup, which
 * fetches or makes the pieces and passes the transitions their parameters. The bag is looked up
 * again on each entry, because the opening's current pack instance can differ from one sub-pack to
 * the next. Entry and exit work is guarded by HasSetup, and exits leave the bag at its end point
 * for the state that follows.
 */
#include "economy/pack_opening/unpack_states.h"

#include <any>

#include "economy/pack_opening/bag.h"
#include "economy/pack_opening/bag_drop_on_ground_fx.h"
#include "economy/pack_opening/offer_new_bag_ui.h"
#include "economy/pack_opening/unpack_state_support.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "framework/statemachines/transition_so.h"

namespace TarnwickGames::UnpackAnimation {

using Kestrune::Events::ObjectArray;
using namespace unpack_support;

// --- the common setup ---

void UnpackStateSO::SetupState(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  // The pointer form of any_cast yields null instead of throwing when the type differs. The match
  // is exact, so the caller has to store an OpenPackAnimationSM*, not a pointer to a base or a
  // Ref.
  OpenPackAnimationSM* const* opening = std::any_cast<OpenPackAnimationSM*>(&parameters[0]);
  if (!opening || !*opening) return;
  // Has to come before Setup, which overwrites the references to the old pieces; afterwards they
  // could no longer be found and destroyed.
  ReleaseInstances();
  controller = *opening;
  Setup();
}

// Every transition gets the same array, so the order and types of its elements are a contract
// between a state and its transitions. Empty slots in the list are skipped.
void UnpackStateSO::SetupTransitions(const ObjectArray& parameters) {
  for (const engine::Ref<EditableStateMachine::TransitionSO>& transition : transitions) {
    if (transition) transition->SetupTransition(parameters);
  }
}

// --- preparing ---

void PreparingStateSO::Setup() { SetupTransitions({controller.get()}); }

void PreparingStateSO::StateEnable() {
  if (HasSetup()) controller->StartOpenSubPack();
}

// --- the drop ---

void DropBagStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("dropDuration", dropDuration);
  archive.Field("bagDroppingCurve", bagDroppingCurve);
  archive.Field("camFollowingCurve", camFollowingCurve);
}

void DropBagStateSO::Setup() {
  camera = controller->Camera();
  unpackCanvasGroup = controller->UnpackUICanvasGroup();
  // The transitions receive the same dropDuration that times the tweens, so both work from one
  // value.
  SetupTransitions({controller.get(), dropDuration});
}

// bagInstance is filled on entry, not in Setup, so this stays false until the state has been
// entered with a bag.
bool DropBagStateSO::HasSetup() const { return controller && bagInstance && camera; }

void DropBagStateSO::StateEnable() {
  bagInstance = controller ? dynamic_cast<Bag*>(controller->PackInstance()) : nullptr;
  if (!HasSetup()) return;
  Bag& bag = *bagInstance;
  if (unpackCanvasGroup) unpackCanvasGroup->setAlpha(0);
  if (engine::SceneObject* model = bag.packGameObject()) model->SetActive(true);
  if (bag.packModel && bag.startDropPoint)
    bag.packModel->setPosition(bag.startDropPoint->transform().position());
  if (bag.startCamDropRot) camera->transform().setRotation(bag.startCamDropRot->transform().rotation());
  // The state object is reused for each bag, so a sequence left from an earlier drop is ended
  // before a new one is built.
  sequence.Kill();
  sequence = engine::Tweens::NewSequence();
  if (bag.packCenterCamRot) {
    sequence.Append(
        engine::DoRotate(camera->transform(), bag.packCenterCamRot->transform().rotation(), dropDuration)
            .SetEase(camFollowingCurve));
  }
  if (bag.packModel && bag.endDropPoint) {
    // Join runs the fall alongside the camera turn; Append would start it only after the turn had
    // finished.
    sequence.Join(engine::DoMove(*bag.packModel, bag.endDropPoint->transform().position(), dropDuration)
                      .SetEase(bagDroppingCurve));
  }
  // The callback captures its own reference to this bag rather than the state, whose bagInstance
  // may point to another bag by then. The reference is tested again inside, since the bag may be
  // gone when the sequence completes.
  engine::Ref<Bag> landed = bagInstance;
  sequence.OnComplete([landed] {
    if (landed && landed->packDropOnGroundFX) landed->packDropOnGroundFX->PlayAnim();
  });
  if (bag.packAnimator) bag.packAnimator->SetTrigger("DropBox");
}

void DropBagStateSO::StateDisable() {
  if (!HasSetup()) return;
  Bag& bag = *bagInstance;
  if (bag.packCenterCamRot) camera->transform().setRotation(bag.packCenterCamRot->transform().rotation());
  if (bag.packModel && bag.endDropPoint) bag.packModel->setPosition(bag.endDropPoint->transform().position());
}

// --- waiting for the tap that opens the bag ---

void WaitForOpenStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("isAbleToSkip", isAbleToSkip);
  archive.Field("delayToShowTapCTA", delayToShowTapCTA);
  archive.Field("camRotateToEndRotDuration", camRotateToEndRotDuration);
}

void WaitForOpenStateSO::Setup() {
  tapToOpenCTAText = controller->TapToOpenCTA();
  camera = controller->Camera();
  unpackCanvasGroup = controller->UnpackUICanvasGroup();
  SetupTransitions({controller.get()});
}

bool WaitForOpenStateSO::HasSetup() const {
  return tapToOpenCTAText && bagInstance && camera && unpackCanvasGroup;
}

void WaitForOpenStateSO::StateEnable() {
  bagInstance = controller ? dynamic_cast<Bag*>(controller->PackInstance()) : nullptr;
  if (!HasSetup()) return;
  PlaceBagAndCamera(*bagInstance, *camera);
  // Both are reset on every entry, because the same state object waits for each bag in turn.
  elapsedTime = 0;
  isCTAShowed = false;
  unpackCanvasGroup->setAlpha(1);
  ApplyPackName(*controller);
  if (engine::Button* skip = controller->SkipBtn()) skip->sceneObject().SetActive(IsAbleToSkip());
  // The prompt is active but transparent from the start; StateUpdate fades it in once the delay
  // has passed.
  ResetPrompt(*tapToOpenCTAText, true);
}

void WaitForOpenStateSO::StateUpdate() {
  if (!HasSetup() || isCTAShowed) return;
  // The time is tested before this frame is added, so a delay of 0 shows the prompt on the first
  // update. With a delay of 1 and frames of 0.25 seconds, the fifth update shows it.
  if (elapsedTime >= delayToShowTapCTA) {
    isCTAShowed = true;
    ShowPrompt(*tapToOpenCTAText);
  }
  elapsedTime += engine::Time::deltaTime();
}

void WaitForOpenStateSO::StateDisable() {
  if (!HasSetup()) return;
  Bag& bag = *bagInstance;
  // The turn is a tween that goes on after this state has been left.
  if (bag.endCamDropRot) RotateCamera(*camera, *bag.endCamDropRot, camRotateToEndRotDuration);
  if (bag.packModel && bag.endDropPoint) bag.packModel->setPosition(bag.endDropPoint->transform().position());
  if (engine::TextGraphic* name = controller->PackNameTxt()) name->sceneObject().SetActive(false);
  if (engine::TextGraphic* second = controller->FreeTxt()) second->sceneObject().SetActive(false);
  if (engine::Button* skip = controller->SkipBtn()) skip->sceneObject().SetActive(false);
  ResetPrompt(*tapToOpenCTAText, false);
  // Makes StateUpdate return early until the next entry resets the flag.
  isCTAShowed = true;
}

// --- the offer of one more bag ---

void OfferBagStateSO::Serialize(engine::Archive& archive) {
  UnpackStateSO::Serialize(archive);
  archive.Field("offerNewBagUIPrefab", offerNewBagUIPrefab);
  archive.Field("camRotateToEndRotDuration", camRotateToEndRotDuration);
}

void OfferBagStateSO::Setup() {
  if (engine::SceneObject* made = MakeInstance(offerNewBagUIPrefab, controller->InteractiveCanvas(), this)) {
    offerNewBagUIInstance = made->GetComponent<OfferNewBagUI>();
    if (offerNewBagUIInstance) offerNewBagUIInstance->HideImmediately();
  }
  camera = controller->Camera();
  // Here the panel comes first and the opening second, unlike in the other states, and the panel
  // is null when it could not be made.
  SetupTransitions({offerNewBagUIInstance.get(), controller.get()});
}

void OfferBagStateSO::ReleaseInstances() {
  if (offerNewBagUIInstance) DestroyMade(&offerNewBagUIInstance->sceneObject());
  offerNewBagUIInstance.reset();
}

// The panel is not required: without it, entry still names the pack and places the bag and camera.
bool OfferBagStateSO::HasSetup() const { return bagInstance && camera; }

void OfferBagStateSO::StateEnable() {
  bagInstance = controller ? dynamic_cast<Bag*>(controller->PackInstance()) : nullptr;
  if (!HasSetup()) return;
  if (OfferNewBagUI* panel = offerNewBagUIInstance.get()) {
    panel->sceneObject().SetActive(true);
    // The panel is given this offer's video placement before it is shown.
    panel->Setup(controller->CurrentSubPackInfo().offerRVAdsLocation);
    panel->OnRVWatched.Subscribe(this, &OfferBagStateSO::OnRVWatched);
    // Records that the subscription is live, so it is removed once, either by the reward or on
    // exit.
    m_Listening = true;
    panel->Show();
  }
  ApplyPackName(*controller);
  PlaceBagAndCamera(*bagInstance, *camera);
}

// The subscription and the flag are cleared before the pack is granted. A second signal from the
// same panel then cannot grant it twice, and an exit caused by the grant finds nothing left to
// unsubscribe.
void OfferBagStateSO::OnRVWatched() {
  if (OfferNewBagUI* panel = offerNewBagUIInstance.get())
    panel->OnRVWatched.Unsubscribe(this, &OfferBagStateSO::OnRVWatched);
  m_Listening = false;
  if (controller) controller->GrantRewardOfferPack();
}

void OfferBagStateSO::StateDisable() {
  // Done ahead of the HasSetup test, so the panel is hidden and the subscription dropped even when
  // the bag no longer exists.
  if (OfferNewBagUI* panel = offerNewBagUIInstance.get()) {
    panel->HideImmediately();
    if (m_Listening) panel->OnRVWatched.Unsubscribe(this, &OfferBagStateSO::OnRVWatched);
  }
  m_Listening = false;
  if (!HasSetup()) return;
  if (engine::TextGraphic* name = controller->PackNameTxt()) name->sceneObject().SetActive(false);
  if (engine::TextGraphic* second = controller->FreeTxt()) second->sceneObject().SetActive(false);
  Bag& bag = *bagInstance;
  if (bag.endCamDropRot) RotateCamera(*camera, *bag.endCamDropRot, camRotateToEndRotDuration);
  if (bag.packModel && bag.endDropPoint) bag.packModel->setPosition(bag.endDropPoint->transform().position());
}

// --- the end ---

void EndStateSO::StateEnable() {
  // Needs no pieces of its own, only the opening, whose state machine it stops as soon as it is
  // entered.
  if (controller) controller->StopStateMachine();
}

}  // namespace TarnwickGames::UnpackAnimation
