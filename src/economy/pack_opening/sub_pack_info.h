#pragma once
// What one opening shows in turn: the loose cards, each granted pack and each pack offered for a
// rewarded video become one sub-pack, its cards grouped into counted duplicates.

#include <vector>

#include "economy/gacha/duplicate_gacha_cards_group.h"
#include "economy/gacha/gacha_pack.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "services/shared_codes.h"

/// Where a sub-pack's cards come from: loose cards (no bag), a granted pack, a pack offered for a video.
ENGINE_ENUM(CardPlace, int, NonPack = 0, NormalPack = 1, OfferPack = 2)

namespace TarnwickGames::UnpackAnimation {

/// A pack offered for a rewarded video, and the placement of that video.
struct OfferGachaPack {
  engine::Ref<GachaSystem::Core::GachaPack> gachaPack;
  AdsLocation offerRVAdsLocation = AdsLocation::None;
};

struct SubPackInfo {
  std::vector<GachaSystem::Core::DuplicateGachaCardsGroup> duplicateGachaCardsGroups;
  CardPlace cardPlace = CardPlace::NonPack;
  engine::Ref<GachaSystem::Core::GachaPack> gachaPack;  // none for loose cards
  AdsLocation offerRVAdsLocation = AdsLocation::None;   // an offered pack's video placement
};

}  // namespace TarnwickGames::UnpackAnimation
