#pragma once

namespace app {

/// Registers the glue that the content needs between the layers' parts.
void RegisterScreens();

}  // namespace app
