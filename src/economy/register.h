#pragma once

namespace economy {

/// Registers the economy's and collection's types, enums and content-callable methods.
void RegisterEconomy();

}  // namespace economy
