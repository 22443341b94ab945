#pragma once
// PvPArenaSO: where matches are played. An arena is an item of a tournament that says how many rounds a
// match has, what entering requires, what winning grants and losing takes, what a match is worth in
// points, and how many matches the local player has won, lost and abandoned there (kept in the
// preference store under the arena's guid). A game derives the concrete arena and supplies the points.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "economy/items/requirement.h"
#include "economy/items/reward_module.h"
#include "engine/core/ref.h"
#include "pvp/arenas/pvp_tournament_so.h"

namespace GachaSystem::Core {
class GachaPacksCollection;
}

namespace TarnwickGames::PvP {

class PvPArenaSO : public ItemSO {
 public:
  static constexpr const char* kWonMatchesSuffix = "_TotalNumOfWonMatches";
  static constexpr const char* kLostMatchesSuffix = "_TotalNumOfLostMatches";
  static constexpr const char* kAbandonedMatchesSuffix = "_TotalNumOfAbandonedMatches";

  /// The points a won match brings.
  virtual float wonNumOfPoints() const = 0;
  /// The points a lost match brings; readers add it as it stands, so it carries its own sign.
  virtual float lostNumOfPoints() const = 0;
  /// The position in the tournament's arenas; -1 when it is not listed there.
  virtual int index() const;
  virtual int numOfRounds() const { return m_NumOfRounds; }
  virtual int totalNumOfPlayedMatches() const;
  virtual int totalNumOfWonMatches() const;
  virtual void setTotalNumOfWonMatches(int count);
  virtual int totalNumOfLostMatches() const;
  virtual void setTotalNumOfLostMatches(int count);
  virtual int totalNumOfAbandonedMatches() const;
  virtual void setTotalNumOfAbandonedMatches(int count);
  virtual bool isTournament() const;
  virtual PvPTournamentSO::Mode mode() const;
  virtual PvPTournamentSO* tournament() const { return m_Tournament.get(); }
  /// The collection of the first random-pack reward; none without one.
  virtual GachaSystem::Core::GachaPacksCollection* gachaPackCollection() const;
  virtual const std::vector<std::shared_ptr<IPunishment>>& punishments() const { return m_Punishments; }
  virtual const std::vector<std::shared_ptr<IReward>>& rewardItems() const { return m_RewardItems; }
  /// The leaves of the entry tree now in force; none without a tree.
  virtual std::optional<RequirementList> entryRequirements() const;

  /// The first entry requirement in force that is a T and that the predicate accepts (any without one).
  template <typename T>
  std::shared_ptr<T> GetEntryRequirement(const std::function<bool(const T&)>& predicate = {}) const {
    std::optional<RequirementList> leaves = entryRequirements();
    return leaves ? FirstOf<T>(*leaves, predicate) : nullptr;
  }
  template <typename T>
  bool TryGetEntryRequirement(std::shared_ptr<T>& requirement,
                              const std::function<bool(const T&)>& predicate = {}) const {
    requirement = GetEntryRequirement<T>(predicate);
    return requirement != nullptr;
  }
  /// True when every requirement in force is met, and without a tree: nothing is asked then.
  virtual bool IsMeetEntryRequirements() const;
  /// Spends every requirement in force, in order; nothing without a tree. The caller tests first.
  virtual void ExecuteEntryRequirements();

  template <typename T>
  std::shared_ptr<T> GetPunishment(const std::function<bool(const T&)>& predicate = {}) const {
    return FirstOf<T>(m_Punishments, predicate);
  }
  template <typename T>
  bool TryGetPunishment(std::shared_ptr<T>& punishment,
                        const std::function<bool(const T&)>& predicate = {}) const {
    punishment = GetPunishment<T>(predicate);
    return punishment != nullptr;
  }
  virtual void TakePunishments();

  template <typename T>
  std::shared_ptr<T> GetReward(const std::function<bool(const T&)>& predicate = {}) const {
    return FirstOf<T>(m_RewardItems, predicate);
  }
  template <typename T>
  bool TryGetReward(std::shared_ptr<T>& reward, const std::function<bool(const T&)>& predicate = {}) const {
    reward = GetReward<T>(predicate);
    return reward != nullptr;
  }
  /// Grants, in order, every reward that the predicate accepts (all without one).
  virtual void GrantRewards(const std::function<bool(const IReward&)>& predicate = {});

  void Serialize(engine::Archive& archive) override;

 protected:
  PvPArenaSO() = default;

 private:
  template <typename T, typename E>
  static std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<E>>& list,
                                    const std::function<bool(const T&)>& predicate) {
    for (const std::shared_ptr<E>& entry : list) {
      auto typed = std::dynamic_pointer_cast<T>(entry);  // an empty entry is skipped
      if (typed && (!predicate || predicate(*typed))) return typed;
    }
    return nullptr;
  }
  PvPTournamentSO& RequireTournament() const;
  int ReadCounter(const char* suffix) const;
  void WriteCounter(const char* suffix, int count) const;

  int m_NumOfRounds = 1;
  engine::Ref<PvPTournamentSO> m_Tournament;
  std::shared_ptr<Requirement> m_EntryRequirementTree;
  std::vector<std::shared_ptr<IReward>> m_RewardItems;
  std::vector<std::shared_ptr<IPunishment>> m_Punishments;
};

}  // namespace TarnwickGames::PvP
