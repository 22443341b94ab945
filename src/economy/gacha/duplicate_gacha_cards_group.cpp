/*
 * Folds a card list into counted groups, using a hash map from each card to its group's index.
 */
#include "economy/gacha/duplicate_gacha_cards_group.h"

#include <unordered_map>

namespace GachaSystem::Core::GachaSystemExtension {

std::vector<DuplicateGachaCardsGroup> GroupDuplicate(const std::vector<std::shared_ptr<GachaCard>>& cards) {
  std::vector<DuplicateGachaCardsGroup> groups;
  std::unordered_map<std::shared_ptr<GachaCard>, size_t, GachaCardHash, GachaCardEqual> groupOf;
  for (const std::shared_ptr<GachaCard>& card : cards) {
    if (!card) continue;
    // Cards A, B, A get indexes 0, 1 and 0, so group 0 ends with a count of 2.
    auto [it, added] = groupOf.try_emplace(card, groups.size());
    if (added) {
      groups.push_back({1, card});
    } else {
      ++groups[it->second].cardsAmount;
    }
  }
  return groups;
}

}  // namespace GachaSystem::Core::GachaSystemExtension
