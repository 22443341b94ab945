#pragma once

namespace gameplay {

/// Registers weapons, projectiles, their effects' callback, the weapon record and the stat types.
void RegisterWeaponTypes();

}  // namespace gameplay
