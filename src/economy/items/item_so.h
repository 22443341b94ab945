#pragma once
// ItemSO: every collectible of the game, an asset with an ordered list of modules. Each module adds one
// facet (a name, an icon, an unlock state, a reward); code asks for the first module of a kind.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/data/serializable_scriptable_object.h"

class ItemSO;

namespace item_detail {
/// A null entry in an item's module list: an authoring error that a lookup reports.
[[noreturn]] void ThrowNullModule(const ItemSO& item);
}  // namespace item_detail

/// One facet of an item. Modules are values inside their item, chosen in content by their `type` key.
class ItemModule : public engine::Object {
 public:
  /// The owning item; set when the module is made and when its item is loaded.
  ItemSO* itemSO() const { return m_ItemSO.get(); }

  /// A new module of kind T owned by `item`; it is not added to the item.
  template <typename T>
  static std::shared_ptr<T> CreateModule(ItemSO& item) {
    auto module = std::make_shared<T>();
    module->m_ItemSO = &item;
    return module;
  }

 protected:
  ItemModule() = default;

 private:
  friend class ItemSO;
  engine::Ref<ItemSO> m_ItemSO;
};

class ItemSO : public SerializableScriptableObject {
 public:
  const std::vector<std::shared_ptr<ItemModule>>& itemModules() const { return m_ItemModules; }

  /// The first module whose class is T or derives from it; null when none. The earlier module wins.
  template <typename T>
  std::shared_ptr<T> GetModule() const {
    for (const std::shared_ptr<ItemModule>& module : m_ItemModules) {
      if (!module) item_detail::ThrowNullModule(*this);
      if (auto typed = std::dynamic_pointer_cast<T>(module)) return typed;
    }
    return nullptr;
  }
  template <typename T>
  bool TryGetModule(std::shared_ptr<T>& module) const {
    module = GetModule<T>();
    return module != nullptr;
  }
  /// Appends the module unless it is null or the item already has a module of kind T. The module's
  /// owner stays as it is: make it with ItemModule::CreateModule first.
  template <typename T>
  void AddModule(std::shared_ptr<T> module) {
    if (!module) return;
    std::shared_ptr<T> existing;
    if (TryGetModule<T>(existing)) return;
    m_ItemModules.push_back(std::move(module));
  }
  /// Removes the first occurrence of that very module object.
  template <typename T>
  bool RemoveModule(const std::shared_ptr<T>& module) {
    if (!module) return false;
    for (auto it = m_ItemModules.begin(); it != m_ItemModules.end(); ++it) {
      if (it->get() == module.get()) {
        m_ItemModules.erase(it);
        return true;
      }
    }
    return false;
  }

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Modules read from content learn their item here.
  void OnAfterLoad() override;

 private:
  std::vector<std::shared_ptr<ItemModule>> m_ItemModules;
};
