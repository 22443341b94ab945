#pragma once
// Weapon-stat types that nothing uses yet, and the two upgrade-path names.

#include <cstdint>
#include <string>

#include "engine/core/archive.h"
#include "engine/core/type_registry.h"

ENGINE_ENUM(StatID, uint8_t, Damage = 0, Rate = 1, Range = 2)

template <typename TId, typename T>
class IStat {
 public:
  virtual ~IStat() = default;
  virtual TId id() const = 0;
  virtual std::string label() const = 0;
  virtual T value() const = 0;
};

class IWeaponStats {
 public:
  virtual ~IWeaponStats() = default;
  virtual const IStat<StatID, float>& GetRange() const = 0;
  virtual const IStat<StatID, float>& GetDamage() const = 0;
  virtual const IStat<StatID, float>& GetRate() const = 0;

  /// 0 damage, 1 rate, 2 range; any other index throws std::out_of_range.
  const IStat<StatID, float>& operator[](int index) const;
  static int GetTotalStatsCount() { return 3; }
  /// "Damage", "Rate" or "Range" for a StatID of 0 to 2; empty for anything else.
  static std::string GetLabelFromId(const engine::EnumValue& id);
};

/// Stat<T> is a stat named by StatID; Stat<TId, T> one of any key kind.
template <typename A, typename B = void>
class Stat;

template <typename T>
class Stat<T, void> : public IStat<StatID, T> {
 public:
  StatID id() const override { return m_Id; }
  std::string label() const override { return IWeaponStats::GetLabelFromId(m_Id); }
  T value() const override { return m_Value; }
  void Serialize(engine::Archive& archive) {
    archive.Field("m_Id", m_Id);
    archive.Field("m_Value", m_Value);
  }

  StatID m_Id = StatID::Damage;
  T m_Value{};
};

template <typename TId, typename T>
class Stat : public IStat<TId, T> {
 public:
  TId id() const override { return m_Id; }
  std::string label() const override { return "Example & No Implementation"; }
  T value() const override { return m_Value; }
  void Serialize(engine::Archive& archive) {
    archive.Field("m_Id", m_Id);
    archive.Field("m_Value", m_Value);
  }

  TId m_Id{};
  T m_Value{};
};

class BaseUpgradePath {};
class WeaponUpgradePath {};
