#pragma once
// The nine states of the pack opening. Each receives the opening once, when the opening is created
// (SetupState with [the opening]), makes the interface pieces it needs, hands its transitions what they
// expect, and then acts on entry, every frame and on exit. A state whose pieces are missing does nothing
// on entry and exit; its transitions still run.

#include <string>
#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/pack_opening/open_pack_animation_sm.h"
#include "engine/core/archive.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "framework/statemachines/state_so.h"

namespace engine {
class Camera;
class CanvasGroup;
class RectTransform;
class TextGraphic;
}  // namespace engine

namespace TarnwickGames::UnpackAnimation {

class AbstractCardController;
class Bag;
class OfferNewBagUI;
class SummaryUI;

class UnpackStateSO : public EditableStateMachine::StateSO {
 public:
  /// Does nothing unless element 0 is the opening. The state then serves that opening: what it made
  /// for an earlier one goes.
  void SetupState(const Kestrune::Events::ObjectArray& parameters) override;
  /// The opening the state was last set up for; none before, or once that opening is gone.
  OpenPackAnimationSM* Owner() const { return controller.get(); }

 protected:
  /// The state's own setup, once the opening is known.
  virtual void Setup() {}
  /// Destroys the pieces an earlier setup made.
  virtual void ReleaseInstances() {}
  /// Hands every transition of this state the same array.
  void SetupTransitions(const Kestrune::Events::ObjectArray& parameters);
  void StateEnable() override {}
  void StateUpdate() override {}
  void StateDisable() override {}

  engine::Ref<OpenPackAnimationSM> controller;
};

class PreparingStateSO : public UnpackStateSO {
 protected:
  void Setup() override;
  void StateEnable() override;
  virtual bool HasSetup() const { return static_cast<bool>(controller); }
};

class DropBagStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  float dropDuration = 0;  // seconds
  engine::AnimationCurve bagDroppingCurve;
  engine::AnimationCurve camFollowingCurve;

 protected:
  void Setup() override;
  void StateEnable() override;
  void StateDisable() override;
  virtual bool HasSetup() const;

 private:
  engine::Ref<Bag> bagInstance;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
  engine::Sequence sequence;
};

class WaitForOpenStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  bool isAbleToSkip = true;
  float delayToShowTapCTA = 0;          // seconds
  float camRotateToEndRotDuration = 0;  // seconds

 protected:
  void Setup() override;
  void StateEnable() override;
  void StateUpdate() override;
  void StateDisable() override;
  virtual bool HasSetup() const;
  virtual bool IsAbleToSkip() const { return isAbleToSkip; }

 private:
  float elapsedTime = 0;
  bool isCTAShowed = false;
  engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
  engine::Ref<Bag> bagInstance;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::TextGraphic> tapToOpenCTAText;
};

class OfferBagStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  std::string offerNewBagUIPrefab;      // the template of the offer panel
  float camRotateToEndRotDuration = 0;  // seconds

 protected:
  void Setup() override;
  void ReleaseInstances() override;
  void StateEnable() override;
  void StateDisable() override;
  virtual bool HasSetup() const;
  /// The video for the offered pack completed: its cards are granted.
  virtual void OnRVWatched();

 private:
  engine::Ref<OfferNewBagUI> offerNewBagUIInstance;
  engine::Ref<Bag> bagInstance;
  engine::Ref<engine::Camera> camera;
  bool m_Listening = false;
};

/// What the two card flights share: one card effect, made once, that moves into its resting place.
class CardFlightStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  float cardJumpOutDuration = 0.3f;  // seconds
  float startYOffset = 800;          // canvas units from the resting place
  std::string cardFXPrefab;          // the template of the card effect

 protected:
  void Setup() override;
  void ReleaseInstances() override;
  /// Places the effect `direction` × startYOffset off its rest and moves it home after `delay`.
  void StartFlight(float direction, float delay, bool playOnStart);
  void EndFlight();

  engine::Vector3 originalPos{0, 0, 0};
  engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
  engine::Ref<engine::SceneObject> cardFXInstance;
};

class CardFlyingUpStateSO : public CardFlightStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  float delayToFirstOpenCard = 0.4f;  // seconds
  float delayToOpenCard = 0.7f;       // seconds

 protected:
  void StateEnable() override;
  void StateDisable() override;
};

class CardDropDownStateSO : public CardFlightStateSO {
 protected:
  void StateEnable() override;
  void StateDisable() override;
};

class ShowingCardStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  float minShowingCardTime = 1;            // seconds
  std::string cardControllerPrefab;        // the template of the card view
  std::vector<std::string> cardFXPrefabs;  // effect templates: 0 ordinary, 1 epic, 2 legendary

 protected:
  void Setup() override;
  void ReleaseInstances() override;
  void StateEnable() override;
  void StateUpdate() override;
  void StateDisable() override;
  virtual void ShowCTA();
  /// The effect of the card's rarity: 2 legendary, 1 epic, 0 any other; none when it was not made.
  virtual engine::SceneObject* GetCorrespondingShowingCardFX(const GachaSystem::Core::GachaCard& card) const;

 private:
  bool isCTAShown = false;
  float elapsedTime = 0;
  GachaSystem::Core::DuplicateGachaCardsGroup currentCard;
  engine::Ref<AbstractCardController> cardControllerInstance;
  engine::Ref<engine::SceneObject> cardExplosionFX;
  engine::Ref<engine::TextGraphic> tapCTAText;
  std::vector<engine::Ref<engine::SceneObject>> cardFXList;
};

class SummaryStateSO : public UnpackStateSO {
 public:
  void Serialize(engine::Archive& archive) override;

  float delayToShowSummary = 0;                // seconds
  float fadeUnpackCanvasGroupDuration = 0.3f;  // seconds
  float yOffsetPerSummaryRow = 0;              // canvas units
  float minSummaryShowingTime = 1;             // seconds
  std::string summaryUIPrefab;
  std::string tapToContinueCTAPrefab;

  /// Columns for n groups: n up to 3, then two rows' worth, at most 4 from 11 and 5 from 13.
  static int CalMaxCellAmountPerRow(int n);

 protected:
  void Setup() override;
  void ReleaseInstances() override;
  void StateEnable() override;
  void StateDisable() override;
  virtual bool HasSetup() const;
  virtual engine::Routine CR_ShowSummaryUI();

 private:
  engine::Ref<SummaryUI> summaryUIInstance;
  engine::Ref<engine::CanvasGroup> unpackCanvasGroup;
  engine::Ref<engine::SceneObject> tapToContinueCTAInstance;
  engine::RoutineHandle showSummaryRoutine;
  engine::Vector3 originalSummaryUIPos{0, 0, 0};
};

class EndStateSO : public UnpackStateSO {
 protected:
  void StateEnable() override;
};

}  // namespace TarnwickGames::UnpackAnimation
