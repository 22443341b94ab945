#pragma once
// The modules that describe an item: its display name, its rarity and its list of forms.

#include <memory>
#include <string>
#include <vector>

#include "economy/gacha/rarity_type.h"
#include "economy/items/item_so.h"
#include "engine/core/archive.h"

class NameItemModule : public ItemModule {
 public:
  /// As authored; not translated here.
  const std::string& displayName() const { return m_DisplayName; }
  void setDisplayName(std::string displayName) { m_DisplayName = std::move(displayName); }
  /// The owning item's asset name.
  std::string internalName() const;
  /// The asset name without blanks; an item numbered 0 ("Skin 0") reads "SkinDefault".
  std::string analyticsName() const;

  void Serialize(engine::Archive& archive) override { archive.Field("m_DisplayName", m_DisplayName); }

 private:
  std::string m_DisplayName;
};

/// The analytics name of an asset name, as NameItemModule answers it.
std::string AnalyticsNameOf(const std::string& assetName);

class RarityItemModule : public ItemModule {
 public:
  virtual RarityType rarityType() const { return m_RarityType; }
  virtual void setRarityType(RarityType rarityType) { m_RarityType = rarityType; }

  void Serialize(engine::Archive& archive) override { archive.Field("m_RarityType", m_RarityType); }

 private:
  RarityType m_RarityType = RarityType::Common;
};

/// One form of an item; concrete kinds come with the item kinds that need them.
class BaseForm : public engine::Object {
 public:
  ~BaseForm() override = default;

 protected:
  BaseForm() = default;
};

class FormItemModule : public ItemModule {
 public:
  virtual bool hasNextForm() const = 0;
  virtual int formCount() const = 0;
  virtual int currentFormIndex() const = 0;
};

template <typename T>
class FormItemModuleOf : public FormItemModule {
 public:
  bool hasNextForm() const override { return GetNextForm() != nullptr; }
  int formCount() const override { return static_cast<int>(m_Forms.size()); }
  int currentFormIndex() const override { return 0; }

  virtual std::shared_ptr<T> GetCurrentForm() const { return GetForm(currentFormIndex()); }
  virtual std::shared_ptr<T> GetNextForm() const { return GetForm(currentFormIndex() + 1); }
  /// Null outside 0 .. formCount - 1.
  virtual std::shared_ptr<T> GetForm(int index) const {
    if (index < 0 || index >= formCount()) return nullptr;
    return m_Forms[static_cast<size_t>(index)];
  }

  void Serialize(engine::Archive& archive) override { archive.Field("m_Forms", m_Forms); }

 protected:
  std::vector<std::shared_ptr<T>> m_Forms;
};
