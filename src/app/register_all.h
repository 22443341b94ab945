#pragma once

namespace app {

/// Registers every layer's types, in layer order.
void RegisterAll();

}  // namespace app
