#pragma once
// The transitions of the pack opening, each with the trigger event it owns. A state hands each of its
// transitions, once when the opening is created, what the event needs; an array whose first element is
// of the wrong kind is ignored. Per-frame events test their condition in Update; tap events react to the
// opening's full-screen button and the skip event to its skip button, and only while their state is
// current.

#include <memory>

#include "economy/pack_opening/open_pack_animation_sm.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/statemachines/state_machine_event.h"
#include "framework/statemachines/transition_so.h"

namespace engine {
class RectTransform;
}

namespace TarnwickGames::UnpackAnimation {

class AbstractCardController;
class OfferNewBagUI;
class SummaryUI;

/// A transition asset that owns one event of kind E and builds its transition from it.
template <typename E>
class UnpackTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override { return BuildTransition(m_Event); }
  E& event() { return *m_Event; }

 protected:
  std::shared_ptr<E> m_Event = std::make_shared<E>();
};

// --- from the preparing state: [controller] ---

class PrepareToDropBagEvent : public StateMachine::Event {
 public:
  engine::Ref<OpenPackAnimationSM> controller;
  void Update() override;
};
class PrepareToDropBagTransitionSO : public UnpackTransitionSO<PrepareToDropBagEvent> {
 public:
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;
};

class PrepareToCardDropDownEvent : public StateMachine::Event {
 public:
  engine::Ref<OpenPackAnimationSM> controller;
  void Update() override;
};
class PrepareToCardDropDownTransitionSO : public UnpackTransitionSO<PrepareToCardDropDownEvent> {
 public:
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;
};

// --- from the drop: [controller, drop duration] ---

/// Fires once the drop has lasted its time, for a sub-pack of the place it leads to.
class DropBagTimerEvent : public StateMachine::Event {
 public:
  engine::Ref<OpenPackAnimationSM> controller;
  float dropBagTime = 0;  // seconds
  float elapsedTime = 0;  // run time
  void Enable() override;
  void Update() override;

 protected:
  virtual bool IsTimed() const { return true; }
  virtual CardPlace Place() const = 0;
};

class DropBagToWaitForOpenTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  class DropBagEvent : public DropBagTimerEvent {
   protected:
    CardPlace Place() const override { return CardPlace::NormalPack; }
  };
  std::shared_ptr<StateMachine::State::Transition> Transition() override { return BuildTransition(m_Event); }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;
  DropBagEvent& event() { return *m_Event; }

 private:
  std::shared_ptr<DropBagEvent> m_Event = std::make_shared<DropBagEvent>();
};

class DropBagToOfferBagTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  /// Its clock runs only while the sub-pack is not the first one of a granted pack.
  class DropBagEvent : public DropBagTimerEvent {
   protected:
    bool IsTimed() const override;
    CardPlace Place() const override { return CardPlace::OfferPack; }
  };
  std::shared_ptr<StateMachine::State::Transition> Transition() override { return BuildTransition(m_Event); }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;
  DropBagEvent& event() { return *m_Event; }

 private:
  std::shared_ptr<DropBagEvent> m_Event = std::make_shared<DropBagEvent>();
};

// --- from the wait for a tap: [controller] ---

class WaitForOpenToFlyingCardTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    return BuildTransition(waitForOpenEvent);
  }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;

  std::shared_ptr<OpenPackAnimationSM::MouseClickEvent> waitForOpenEvent =
      std::make_shared<OpenPackAnimationSM::MouseClickEvent>();
};

class WaitForOpenToSummaryTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    return BuildTransition(skipEvent);
  }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;

  std::shared_ptr<OpenPackAnimationSM::SkipEvent> skipEvent =
      std::make_shared<OpenPackAnimationSM::SkipEvent>();
};

// --- from the offer: [offer panel, controller] ---

/// Fires when the offer panel's video has been watched.
class OfferBagToCardFlyingUpEvent : public StateMachine::Event {
 public:
  engine::Ref<OfferNewBagUI> offerUI;
  /// An event that goes first leaves the panel's list.
  ~OfferBagToCardFlyingUpEvent() override { Disable(); }
  void Enable() override;
  void Disable() override;

 protected:
  virtual void Subscribe(OfferNewBagUI& panel);
  virtual void Unsubscribe(OfferNewBagUI& panel);
  void Handle();

 private:
  engine::Ref<OfferNewBagUI> m_Subscribed;
};

/// Fires when the offer is declined.
class OfferBagToEndEvent : public OfferBagToCardFlyingUpEvent {
 public:
  ~OfferBagToEndEvent() override { Disable(); }

 protected:
  void Subscribe(OfferNewBagUI& panel) override;
  void Unsubscribe(OfferNewBagUI& panel) override;
};

class OfferBagToCardFlyingUpTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    return BuildTransition(EventOf());
  }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;

 protected:
  virtual std::shared_ptr<OfferBagToCardFlyingUpEvent> EventOf() { return m_Event; }

 private:
  std::shared_ptr<OfferBagToCardFlyingUpEvent> m_Event = std::make_shared<OfferBagToCardFlyingUpEvent>();
};

class OfferBagToEndTransitionSO : public OfferBagToCardFlyingUpTransitionSO {
 protected:
  std::shared_ptr<OfferBagToCardFlyingUpEvent> EventOf() override { return m_EndEvent; }

 private:
  std::shared_ptr<OfferBagToEndEvent> m_EndEvent = std::make_shared<OfferBagToEndEvent>();
};

// --- from a card's flight or drop: [controller, the card effect's rectangle] ---

/// Fires when the card effect has reached its resting place, or on a tap.
class CardFlyingUpEvent : public OpenPackAnimationSM::MouseClickEvent {
 public:
  engine::Ref<engine::RectTransform> cardFXRect;
  engine::Vector2 targetCardPos{0, 0};
  void Update() override;
};

class CardFlyingUpToShowingCardTransitionSO : public UnpackTransitionSO<CardFlyingUpEvent> {
 public:
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;
};

// --- from a shown card: [controller, card view, minimum showing time] ---

/// A tap, accepted once the card has been shown its minimum time and its reveal has ended.
class ShowingCardToSummaryEvent : public OpenPackAnimationSM::MouseClickEvent {
 public:
  engine::Ref<AbstractCardController> cardController;
  float minShowingCardTime = 1;  // seconds
  float elapsedTime = 0;         // run time
  void Enable() override;
  void Update() override;

 protected:
  void HandleMouseClicked() override;
  virtual bool IsConditionMet() const;
};

class ShowingCardToFlyingUpEvent : public ShowingCardToSummaryEvent {
 protected:
  bool IsConditionMet() const override;
};

class ShowingCardToSummaryTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    return BuildTransition(EventOf());
  }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;

 protected:
  virtual std::shared_ptr<ShowingCardToSummaryEvent> EventOf() { return m_Event; }

 private:
  std::shared_ptr<ShowingCardToSummaryEvent> m_Event = std::make_shared<ShowingCardToSummaryEvent>();
};

class ShowingCardToCardFlyingUpTransitionSO : public ShowingCardToSummaryTransitionSO {
 protected:
  std::shared_ptr<ShowingCardToSummaryEvent> EventOf() override { return m_FlyingUpEvent; }

 private:
  std::shared_ptr<ShowingCardToFlyingUpEvent> m_FlyingUpEvent =
      std::make_shared<ShowingCardToFlyingUpEvent>();
};

class ShowingCardToCardDroppingDownTransitionSO : public ShowingCardToSummaryTransitionSO {
 public:
  /// The next loose card drops from above.
  class ShowingCardToFlyingUpEvent : public ShowingCardToSummaryEvent {
   protected:
    bool IsConditionMet() const override;
  };

 protected:
  std::shared_ptr<ShowingCardToSummaryEvent> EventOf() override { return m_DroppingDownEvent; }

 private:
  std::shared_ptr<ShowingCardToFlyingUpEvent> m_DroppingDownEvent =
      std::make_shared<ShowingCardToFlyingUpEvent>();
};

// --- from the summary: [controller, summary panel, minimum showing time] ---

/// A tap, accepted once the summary has been shown its minimum time.
class SummaryToPrepareEvent : public OpenPackAnimationSM::MouseClickEvent {
 public:
  engine::Ref<SummaryUI> summaryUI;
  float minShowingCardTime = 0.5f;  // seconds
  float elapsedTime = 0;            // run time: grows only while the panel is active in the hierarchy
  void Enable() override;
  void Update() override;

 protected:
  void HandleMouseClicked() override;
  virtual bool IsConditionMet() const;
};

class SummaryToEndEvent : public SummaryToPrepareEvent {
 protected:
  bool IsConditionMet() const override;
};

class SummaryToPrepareTransitionSO : public EditableStateMachine::TransitionSO {
 public:
  std::shared_ptr<StateMachine::State::Transition> Transition() override {
    return BuildTransition(EventOf());
  }
  void SetupTransition(const Kestrune::Events::ObjectArray& parameters) override;

 protected:
  virtual std::shared_ptr<SummaryToPrepareEvent> EventOf() { return m_Event; }

 private:
  std::shared_ptr<SummaryToPrepareEvent> m_Event = std::make_shared<SummaryToPrepareEvent>();
};

class SummaryToEndTransitionSO : public SummaryToPrepareTransitionSO {
 protected:
  std::shared_ptr<SummaryToPrepareEvent> EventOf() override { return m_EndEvent; }

 private:
  std::shared_ptr<SummaryToEndEvent> m_EndEvent = std::make_shared<SummaryToEndEvent>();
};

}  // namespace TarnwickGames::UnpackAnimation
