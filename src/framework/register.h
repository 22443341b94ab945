#pragma once

namespace framework {

/// Registers the framework's types, enums and content-callable methods.
void RegisterFramework();

}  // namespace framework
