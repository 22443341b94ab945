#pragma once
// What a shop screen needs beside its buy buttons: a listener that hands over what a product bought with
// currency contains, and one that offers the exchange popup when money is short for a purchase.

#include "engine/canvas/canvas_group.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/events/object_array.h"

namespace app {

/// On every completed purchase: the product's currencies are credited (logged, flying from the
/// button's emit point of that currency when it has one), its items unlocked and its counters raised;
/// its packs go to the pack opening in one request, their currency cards logged with the button's place.
class DVShopPurchaseGranter : public engine::Component {
 public:
  void Serialize(engine::Archive&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPurchaseCompleted(const Kestrune::Events::ObjectArray& payload);
};

/// On every purchase refused for lack of money: opens the exchange popup for the missing money.
class DVMoneyShortageExchange : public engine::Component {
 public:
  void Serialize(engine::Archive&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPurchaseUnaffordable(const Kestrune::Events::ObjectArray& payload);
};

/// The look of a buy button that follows the balance: full while the price is affordable, faded while
/// it is not. Content wires the button's interactivity event to SetAffordable; the button stays clickable.
class DVAffordableLook : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Group", m_Group);
    archive.Field("m_UnaffordableAlpha", m_UnaffordableAlpha);
  }

  void SetAffordable(bool affordable);

 private:
  engine::Ref<engine::CanvasGroup> m_Group;
  float m_UnaffordableAlpha = 0.5f;  // 0..1
};

/// Registers the types of this folder.
void RegisterShopGlueTypes();

}  // namespace app
