#pragma once
// PlayerInfo: a contestant of a match, a public profile to which a game adds its in-match data.

#include <memory>
#include <typeinfo>

#include "engine/core/archive.h"
#include "pvp/profile/personal_info.h"

class PlayerInfo {
 public:
  virtual ~PlayerInfo() = default;

  /// The profile's answer; false without a profile.
  virtual bool isLocal() const { return m_PersonalInfo && m_PersonalInfo->isLocal(); }
  virtual std::shared_ptr<PersonalInfo> personalInfo() const { return m_PersonalInfo; }
  virtual void setPersonalInfo(std::shared_ptr<PersonalInfo> info) { m_PersonalInfo = std::move(info); }
  /// This contestant as a T; std::bad_cast when it is not one.
  template <typename T>
  T& Cast() {
    return dynamic_cast<T&>(*this);
  }
  /// The game clears its in-match data.
  virtual void ClearIngameData() = 0;

  /// A game's contestant lists the in-match data it authors; the profile is given at run time.
  virtual void Serialize(engine::Archive&) {}

 private:
  std::shared_ptr<PersonalInfo> m_PersonalInfo;
};
