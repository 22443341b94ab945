#pragma once
// The bus events of the pack opening. Payloads (object arrays):
//   OnUnpackStart      [loose cards: std::vector<std::shared_ptr<GachaSystem::Core::GachaCard>> or empty,
//                       packs: std::vector<engine::Ref<GachaSystem::Core::GachaPack>> or empty,
//                       offered packs: a list of offers or empty]
//   OnUnpackDone       [the sub-packs of the finished request]
//   OnOpenSubPackStart [the sub-pack whose bag is being opened]

#include "engine/core/type_registry.h"

ENGINE_ENUM(UnpackEventCode, int, OnUnpackStart = 0, OnUnpackDone = 1, OnOpenSubPackStart = 2)
