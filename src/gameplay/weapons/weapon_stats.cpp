/*
 * Maps a stat index to its getter and a StatID to its label; the index order matches the StatID
 * values.
 */
#include "gameplay/weapons/weapon_stats.h"

#include <stdexcept>

const IStat<StatID, float>& IWeaponStats::operator[](int index) const {
  switch (index) {
    case 0:
      return GetDamage();
    case 1:
      return GetRate();
    case 2:
      return GetRange();
    default:
      throw std::out_of_range("a weapon has three stats");
  }
}

std::string IWeaponStats::GetLabelFromId(const engine::EnumValue& id) {
  // The type is tested before the cast, so another enum's 0 gives no "Damage".
  if (!id.Is<StatID>()) return "";
  switch (id.As<StatID>()) {
    case StatID::Damage:
      return "Damage";
    case StatID::Rate:
      return "Rate";
    case StatID::Range:
      return "Range";
  }
  return "";
}
