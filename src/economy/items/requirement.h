#pragma once
// Requirement trees: what an unlock, an upgrade or an arena entry asks for. Leaves each test and spend one
// thing; composites combine their children with And or Or. Testing and spending are separate: owners
// test first and execute only after a positive answer, and executing never tests.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/item_so.h"
#include "engine/core/archive.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

class Requirement;

using RequirementList = std::vector<std::shared_ptr<Requirement>>;

class Requirement : public engine::Object {
 public:
  virtual bool IsMeetRequirement() const = 0;
  virtual void ExecuteRequirement() = 0;

  /// The leaves in force: all leaves of an And, the leaves of the first met option of an Or, and the
  /// first option's leaves when no option is met. Nothing for no tree and for a composite without children.
  static std::optional<RequirementList> GetAvailableLeafRequirements(
      const std::shared_ptr<Requirement>& root);

  /// The first requirement of the list that is of kind T and that the predicate accepts (any, without
  /// one); null when there is none.
  template <typename T>
  static std::shared_ptr<T> FirstOfKind(const RequirementList& list,
                                        const std::function<bool(const T&)>& predicate = {}) {
    for (const std::shared_ptr<Requirement>& entry : list) {
      auto typed = std::dynamic_pointer_cast<T>(entry);
      if (typed && (!predicate || predicate(*typed))) return typed;
    }
    return nullptr;
  }

 protected:
  Requirement() = default;
};

ENGINE_ENUM(CompositeRequirementOperator, int, And = 0, Or = 1)

class CompositeRequirement : public Requirement {
 public:
  using Operator = CompositeRequirementOperator;

  CompositeRequirement() = default;
  CompositeRequirement(Operator op, RequirementList requirements)
      : m_Operator(op), m_Requirements(std::move(requirements)) {}

  Operator op() const { return m_Operator; }
  const RequirementList& requirements() const { return m_Requirements; }

  bool IsMeetRequirement() const override;
  /// And executes every child; Or executes its first met child, and logs an error when none is met.
  void ExecuteRequirement() override;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_Operator", m_Operator);
    archive.Field("m_Requirements", m_Requirements);
  }

 private:
  Operator m_Operator = Operator::And;
  RequirementList m_Requirements;
};

class Requirement_Empty : public Requirement {
 public:
  bool IsMeetRequirement() const override { return true; }
  void ExecuteRequirement() override {}
};

/// A number of owned cards of an item; executing it takes them away.
class Requirement_GachaCard : public Requirement {
 public:
  int requiredNumOfCards() const { return m_RequiredNumOfCards; }
  void setRequiredNumOfCards(int count) { m_RequiredNumOfCards = count; }
  ItemSO* gachaItemSO() const { return m_GachaItemSO.get(); }
  void setGachaItemSO(ItemSO* item) { m_GachaItemSO = item; }
  int currentNumOfCards() const;

  bool IsMeetRequirement() const override;
  /// Takes the cards with notification, also when short: the count may go negative.
  void ExecuteRequirement() override;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_RequiredNumOfCards", m_RequiredNumOfCards);
    archive.Field("m_GachaItemSO", m_GachaItemSO);
  }

 private:
  int m_RequiredNumOfCards = 0;
  engine::Ref<ItemSO> m_GachaItemSO;
};

/// A number of rewarded ads watched for an item, counted in the preference store.
class Requirement_RewardedAd : public Requirement {
 public:
  static constexpr const char* kProgressKeyPrefix = "RewardedAdProgress_";

  int requiredRewardedAd() const { return m_RequiredRewardedAd; }
  void setRequiredRewardedAd(int count) { m_RequiredRewardedAd = count; }
  ItemSO* itemSO() const { return m_ItemSO.get(); }
  void setItemSO(ItemSO* item) { m_ItemSO = item; }

  int progressRewardedAd() const;
  /// Clamped to 0 .. requiredRewardedAd before it is stored.
  void setProgressRewardedAd(int progress);

  bool IsMeetRequirement() const override { return progressRewardedAd() >= m_RequiredRewardedAd; }
  /// Nothing is consumed: the progress stays full.
  void ExecuteRequirement() override { setProgressRewardedAd(m_RequiredRewardedAd); }

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_RequiredRewardedAd", m_RequiredRewardedAd);
    archive.Field("m_ItemSO", m_ItemSO);
  }

 private:
  std::string ProgressKey() const;

  int m_RequiredRewardedAd = 1;
  engine::Ref<ItemSO> m_ItemSO;
};
