#pragma once
// The sound names that code plays: game sounds (SFX) and interface sounds (GeneralSFX). A library keys
// each clip as "EnumType.Member" (SoundKey), so the enumerations name clips without holding them.

#include <string>

#include "engine/core/type_registry.h"
#include "framework/data/serialized_enum.h"

ENGINE_ENUM(SFX, int, BeCamoflage = 0, BeDetected = 1, DangerAlarm = 2, EliminateTarget = 3, GunHit = 4,
            KatanaHit = 5, StabHit = 6, WP = 7, UI = 8, Gun = 9, Click = 10, CollectMoney = 11, Lose = 12,
            NewContract = 13, UnlockNewItem = 14, Upgrade = 15, Win = 16, Katana = 17, Knife = 18,
            Shuriken = 19)

ENGINE_ENUM(GeneralSFX, int, UIBonusAttribute = 0, UIBoxShaking = 1, UIDropBox = 2, UIEquipAndUse = 3,
            UIExitButton = 4, UIFillUpStandardCurrency = 5, UIFillUpPremiumCurrency = 6, UICardFlip = 7,
            UIOpenBox = 9, UITabTransition = 10, UITapButton = 11, UITapPLAYButton = 12, UIUpgrade = 13,
            Confetti = 14)

namespace TarnwickGames::Template {

/// Marks the enumerations meant for a SoundID; nothing at run time reads it.
struct SoundIDAttribute {};

/// A stored reference to one member of a sound enumeration.
class SoundID : public SerializedEnum<SoundIDAttribute> {
 public:
  SoundID() = default;
  SoundID(std::string enumName, std::string enumType)
      : SerializedEnum(std::move(enumName), std::move(enumType)) {}
  template <typename E, typename = std::enable_if_t<std::is_enum_v<E>>>
  SoundID(E value) : SerializedEnum(value) {}
};

/// "GeneralSFX.UITapButton": the enumeration's simple name (no namespace) and the member's name.
std::string SoundKey(const engine::EnumValue& value);

}  // namespace TarnwickGames::Template
