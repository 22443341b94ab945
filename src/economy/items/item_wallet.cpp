/*
 * Holds one locator function for the whole program and calls it on each request, so no wallet
 * pointer is kept here.
 */
#include "economy/items/item_wallet.h"

#include <stdexcept>

namespace {
ItemWallet::Locator s_Locator = nullptr;
}

ItemWallet* ItemWallet::Current() { return s_Locator ? s_Locator() : nullptr; }

void ItemWallet::SetLocator(Locator locator) { s_Locator = locator; }

ItemWallet& RequireWallet() {
  ItemWallet* wallet = ItemWallet::Current();
  if (!wallet) throw std::logic_error("currencies are used where there is no currency manager");
  return *wallet;
}
