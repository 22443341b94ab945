#pragma once
// Equal cards shown as one entry with a count: the pack opening grants a group by granting its
// representative that many times.

#include <memory>
#include <vector>

#include "economy/gacha/gacha_card.h"

namespace GachaSystem::Core {

struct DuplicateGachaCardsGroup {
  int cardsAmount = 0;
  std::shared_ptr<GachaCard> representativeCard;  // the first card of the group
};

namespace GachaSystemExtension {

/// Groups equal cards (by the cards' own equality) in the order their first card appears. Currency
/// cards of one currency form one group that keeps the first card's amount.
std::vector<DuplicateGachaCardsGroup> GroupDuplicate(const std::vector<std::shared_ptr<GachaCard>>& cards);

}  // namespace GachaSystemExtension

}  // namespace GachaSystem::Core
