#pragma once

namespace economy {

/// Registers the currencies, the wallet, the flying icons and the currency displays, and makes the
/// currency manager the items' wallet.
void RegisterCurrencyTypes();

}  // namespace economy
