#pragma once
// The bus events of the pack opening. Payloads (object arrays):
//   OnUnpackStart      [loose cards: GachaSystem::Core::GachaCardList, or empty,
//                       packs: std::vector<engine::Ref<GachaSystem::Core::GachaPack>>, or empty,
//                       offered packs: std::vector<TarnwickGames::UnpackAnimation::OfferGachaPack>, or empty]
//   OnUnpackDone       [the sub-packs of the finished request: std::vector<SubPackInfo>]
//   OnOpenSubPackStart [the sub-pack whose bag is being opened: SubPackInfo]

#include "engine/core/type_registry.h"

ENGINE_ENUM(UnpackEventCode, int, OnUnpackStart = 0, OnUnpackDone = 1, OnOpenSubPackStart = 2)
