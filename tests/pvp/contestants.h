#pragma once
// The tests' own contestants: a profile that says whether it is the local player, and a contestant
// that counts how often its in-match data was cleared.

#include <memory>
#include <string>

#include "pvp/matches/player_info.h"
#include "pvp/profile/personal_info.h"

namespace testing_support {

class Profile : public PersonalInfo {
 public:
  Profile(std::string name, bool local) : m_Name(std::move(name)), m_Local(local) {}
  bool isLocal() const override { return m_Local; }
  std::string userId() const override { return m_Name; }
  std::string name() const override { return m_Name; }
  engine::Sprite* avatar() const override { return nullptr; }
  engine::Sprite* avatarFrame() const override { return nullptr; }
  std::string countryCode() const override { return "US"; }
  engine::Sprite* nationalFlag() const override { return nullptr; }
  float GetTotalNumOfPoints() override { return m_Points; }
  void SetTotalNumOfPoints(float amount) override { m_Points = amount; }

 private:
  std::string m_Name;
  bool m_Local;
  float m_Points = 0;
};

class Contestant : public PlayerInfo {
 public:
  void ClearIngameData() override { ++cleared; }
  int cleared = 0;
};

inline std::shared_ptr<Contestant> MakeContestant(const std::string& name, bool local) {
  auto contestant = std::make_shared<Contestant>();
  contestant->setPersonalInfo(std::make_shared<Profile>(name, local));
  return contestant;
}

}  // namespace testing_support
