/*
 * Reduces requirement trees to the leaves that count now, and tests and executes their nodes. Card
 * leaves read and write counts through ItemSOHelper, while ad leaves keep progress in the
 * preference store.
 */
#include "economy/items/requirement.h"

#include <algorithm>

#include "economy/items/item_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"

namespace {

// For Or(A, And(B, C)) with only the And met, the result is B and C; with no option met, it is A.
std::optional<RequirementList> Reduce(std::shared_ptr<Requirement> node) {
  while (node) {
    auto composite = std::dynamic_pointer_cast<CompositeRequirement>(node);
    if (!composite) return RequirementList{node};
    RequirementList result;
    for (const std::shared_ptr<Requirement>& child : composite->requirements()) {
      std::optional<RequirementList> reduced = Reduce(child);
      // A met option that reduces to nothing, such as an And without children, is passed over for
      // the next one.
      if (!reduced) continue;
      if (composite->op() == CompositeRequirement::Operator::And) {
        result.insert(result.end(), reduced->begin(), reduced->end());
      } else if (child->IsMeetRequirement()) {
        result.insert(result.end(), reduced->begin(), reduced->end());
        break;
      }
    }
    if (!result.empty()) return result;
    // The first option stands in for an unmet choice; a composite without children reduces to nothing.
    if (composite->requirements().empty()) return std::nullopt;
    node = composite->requirements().front();
  }
  return std::nullopt;
}

}  // namespace

std::optional<RequirementList> Requirement::GetAvailableLeafRequirements(
    const std::shared_ptr<Requirement>& root) {
  return Reduce(root);
}

bool CompositeRequirement::IsMeetRequirement() const {
  const auto met = [](const std::shared_ptr<Requirement>& child) { return child->IsMeetRequirement(); };
  // Without children, And is met and Or is not.
  if (m_Operator == Operator::And) return std::all_of(m_Requirements.begin(), m_Requirements.end(), met);
  return std::any_of(m_Requirements.begin(), m_Requirements.end(), met);
}

void CompositeRequirement::ExecuteRequirement() {
  if (m_Operator == Operator::And) {
    // An Or among the children picks its option only when reached, after earlier children have
    // already been executed.
    for (const std::shared_ptr<Requirement>& child : m_Requirements) child->ExecuteRequirement();
    return;
  }
  for (const std::shared_ptr<Requirement>& child : m_Requirements) {
    if (child->IsMeetRequirement()) {
      child->ExecuteRequirement();
      return;
    }
  }
  engine::Log::Error("Bruhhh???");
}

int Requirement_GachaCard::currentNumOfCards() const {
  return ItemSOHelper::GetNumOfCards(m_GachaItemSO.Checked());
}

bool Requirement_GachaCard::IsMeetRequirement() const { return currentNumOfCards() >= m_RequiredNumOfCards; }

void Requirement_GachaCard::ExecuteRequirement() {
  ItemSOHelper::UpdateNumOfCards(m_GachaItemSO.Checked(), currentNumOfCards() - m_RequiredNumOfCards, true);
}

// The key holds only the item's guid, so ad leaves of the same item share one count.
std::string Requirement_RewardedAd::ProgressKey() const { return kProgressKeyPrefix + m_ItemSO->guid(); }

int Requirement_RewardedAd::progressRewardedAd() const {
  return engine::PlayerPrefs::GetInt(ProgressKey(), 0);
}

void Requirement_RewardedAd::setProgressRewardedAd(int progress) {
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
  // bounds: a requirement of -1 stores 0.
  engine::PlayerPrefs::SetInt(ProgressKey(), std::clamp(progress, 0, std::max(0, m_RequiredRewardedAd)));
}
