#pragma once

namespace gameplay {

/// Registers the guards' and security cameras' types and enums, and the content rule on guards' routes.
void RegisterGuardTypes();

}  // namespace gameplay
