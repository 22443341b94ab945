#pragma once
// OpenPackAnimationSM: the full-screen pack opening. A request on the bus (UnpackEventCode.OnUnpackStart)
// holds loose cards, packs and packs offered for a rewarded video; each becomes a sub-pack. Every card of
// the loose cards and of the packs is granted at once, inside the request's dispatch, and only then does
// the machine of state assets show the sub-packs one after another: the bag drops, opens card by card and
// ends on a summary. An offered pack is granted only when its video completes. A request that arrives
// during an opening replaces it; one with nothing to open ends at once.
//
// The state assets are shared: they serve the opening that set them up last. An opening made while
// another lives takes them over (the earlier one ends what it showed) and answers every request until
// it is gone; the earlier one then takes them back at its next request. So however many openings a
// scene holds, a request is granted and shown once.

#include <functional>
#include <vector>

#include "economy/pack_opening/sub_pack_info.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "framework/events/object_array.h"
#include "framework/statemachines/editable_state_machine_controller.h"
#include "framework/statemachines/state_machine_event.h"

class AbstractPack;

namespace engine {
class Template;
}

namespace TarnwickGames::UnpackAnimation {

class OpenPackAnimationSM : public EditableStateMachine::EditableStateMachineController {
 public:
  /// Fires on a tap while enabled: while the state whose transition it drives is current.
  class MouseClickEvent : public StateMachine::Event {
   public:
    engine::Ref<OpenPackAnimationSM> controller;
    std::function<void()> callback;  // run after the trigger; nothing sets it

    /// An event that goes first leaves the opening's list.
    ~MouseClickEvent() override;
    void Enable() override;
    void Disable() override;

   protected:
    virtual void HandleMouseClicked();
    void TriggerWithCallback();
  };

  /// Fires on the skip button while enabled.
  class SkipEvent : public StateMachine::Event {
   public:
    engine::Ref<OpenPackAnimationSM> controller;
    std::function<void()> callback;

    ~SkipEvent() override;
    void Enable() override;
    void Disable() override;

   protected:
    virtual void HandleSkipButtonClicked();
  };

  /// A tap anywhere on the opening, and the skip button.
  engine::Event<> OnMouseClicked;
  engine::Event<> OnSkipButtonClicked;

  void Serialize(engine::Archive& archive) override;

  /// The bus listener of OnUnpackStart: [loose cards, packs, offered packs], each of them or empty.
  void Unpack(const Kestrune::Events::ObjectArray& parameters);
  /// Moves on to the next sub-pack; the preparing state calls it.
  void StartOpenSubPack();
  /// Ends the opening: announces the sub-packs and hides the opening.
  void StopStateMachine() override;
  /// Grants every card of the current sub-pack, once the video for an offered pack completed.
  void GrantRewardOfferPack();
  virtual void UpdateRemainCardText();

  int CurrentSubPackIndex() const { return currentPackIndex; }
  void SetCurrentSubPackIndex(int index) { currentPackIndex = index; }
  const std::vector<SubPackInfo>& SubPackInfos() const { return subPackInfos; }
  /// Throws std::out_of_range before the first sub-pack and when there is none.
  const SubPackInfo& CurrentSubPackInfo() const { return subPackInfos.at(currentPackIndex); }
  const std::vector<GachaSystem::Core::DuplicateGachaCardsGroup>& CurrentGroupedCards() const {
    return CurrentSubPackInfo().duplicateGachaCardsGroups;
  }
  GachaSystem::Core::GachaPack* CurrentGachaPack() const { return CurrentSubPackInfo().gachaPack.get(); }
  int CurrentShowingCardIndex() const {
    return static_cast<int>(CurrentGroupedCards().size()) - remainingItemAmount;
  }
  /// The group now shown; none once every group was shown.
  const GachaSystem::Core::DuplicateGachaCardsGroup* CurrentGroupedCard() const;
  int RemainingItemAmount() const { return remainingItemAmount; }
  void SetRemainingItemAmount(int amount);
  bool IsLastSubPack() const { return currentPackIndex >= static_cast<int>(subPackInfos.size()) - 1; }
  bool IsFirstNormalSubPack() const { return currentPackIndex == firstNormalPackIndex; }
  bool HasOfferSubPack() const;
  /// The bag template of the current sub-pack's pack; none without a pack.
  const engine::Template* CurrentPackPrefab() const;
  /// The bag of the current sub-pack, made on first use; none when its pack has no bag template.
  AbstractPack* PackInstance();

  engine::Transform* NonInteractiveCanvas() const { return nonInteractiveCanvas.get(); }
  engine::Transform* InteractiveCanvas() const { return interactiveCanvas.get(); }
  engine::Transform* FXCanvas() const { return fxCanvas.get(); }
  engine::TextGraphic* TapCTA() const { return tapCTA.get(); }
  engine::TextGraphic* TapToOpenCTA() const { return tapToOpenCTA.get(); }
  engine::TextGraphic* PackNameTxt() const { return packNameTxt.get(); }
  engine::TextGraphic* FreeTxt() const { return freeTxt.get(); }
  engine::Light* Light() const { return m_Light.get(); }
  engine::Camera* Camera() const { return m_Cam.get(); }
  engine::CanvasGroup* UnpackUICanvasGroup() const { return unpackUICanvasGroup.get(); }
  engine::SceneObject* UnpackFTUE_CTA() const { return unpackFTUE_CTA.get(); }
  engine::Button* FullScreenBtn() const { return fullScreenBtn.get(); }
  engine::Button* SkipBtn() const { return skipBtn.get(); }
  engine::SceneObject* UnpackGameObject() const { return unpackGameObject.get(); }

 protected:
  /// Sets up every state with [this], hides the opening and listens for requests.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  /// The opening the shared states serve now; none when it is gone or they were never set up.
  OpenPackAnimationSM* StatesOwner() const;
  /// Makes the states serve this opening, after the opening they served ends its run.
  void TakeStates();
  /// Stops the current state while the states still serve this opening.
  void ReleaseStates();
  /// Ends a run that lost its states: hides the opening and says it is done.
  void EndReleasedRun();
  void AddCardList(const GachaSystem::Core::GachaCardList& cards, CardPlace place,
                   GachaSystem::Core::GachaPack* pack);
  void HandleMouseClicked() { OnMouseClicked.Raise(); }
  void HandleSkipClicked() { OnSkipButtonClicked.Raise(); }

  engine::Ref<engine::Camera> m_Cam;
  engine::Ref<engine::Light> m_Light;
  engine::Ref<engine::SceneObject> unpackGameObject;  // active only while an opening runs
  engine::Ref<engine::Button> fullScreenBtn;
  engine::Ref<engine::Button> skipBtn;
  engine::Ref<engine::TextGraphic> tapCTA;
  engine::Ref<engine::TextGraphic> tapToOpenCTA;
  engine::Ref<engine::TextGraphic> packNameTxt;
  engine::Ref<engine::TextGraphic> freeTxt;
  engine::Ref<engine::Transform> m_3dObjectContainer;
  engine::Ref<engine::Transform> nonInteractiveCanvas;
  engine::Ref<engine::Transform> interactiveCanvas;
  engine::Ref<engine::Transform> fxCanvas;
  engine::Ref<engine::CanvasGroup> unpackUICanvasGroup;
  engine::Ref<engine::TextGraphic> remainingCardAmountText;
  engine::Ref<engine::SceneObject> unpackFTUE_CTA;  // not driven by the opening

  engine::Ref<AbstractPack> packInstance;
  std::vector<SubPackInfo> subPackInfos;
  const engine::Template* currentPackPrefabParent = nullptr;  // the template packInstance was made from
  int remainingItemAmount = 0;
  int currentPackIndex = -1;
  int firstNormalPackIndex = 0;
};

}  // namespace TarnwickGames::UnpackAnimation
