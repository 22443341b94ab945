#pragma once
// What the game hands out and what it takes away, so that an item can carry either as data.

#include "economy/items/item_so.h"

class IReward {
 public:
  virtual ~IReward() = default;
  virtual void GrantReward() = 0;
};

class IPunishment {
 public:
  virtual ~IPunishment() = default;
  virtual void TakePunishment() = 0;
};

class RewardModule : public ItemModule, public IReward {
 public:
  void GrantReward() override {}

 protected:
  RewardModule() = default;
};

class PunishmentModule : public ItemModule, public IPunishment {
 protected:
  PunishmentModule() = default;
};
