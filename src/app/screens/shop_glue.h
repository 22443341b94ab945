#pragma once
// What a shop screen needs beside its buy buttons: a listener that hands over what a product bought with
// currency contains, and one that offers the exchange popup when money is short for a purchase.

#include "engine/core/archive.h"
#include "engine/core/component.h"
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

/// Registers the types of this folder.
void RegisterShopGlueTypes();

}  // namespace app
