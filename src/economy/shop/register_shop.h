#pragma once

namespace economy {

/// Shop products, buy buttons, the purchase counter and the currency exchange popup.
void RegisterShopTypes();

}  // namespace economy
