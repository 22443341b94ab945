#pragma once
// GachaCardTemplates: one template card per kind, with the modules that kind needs; every card a pack
// or the generator yields is a copy of one of them.

#include <memory>
#include <vector>

#include "economy/gacha/gacha_card.h"
#include "engine/content/data_asset.h"
#include "engine/core/archive.h"

namespace GachaSystem::Core {

class GachaCardTemplates : public engine::DataAsset {
 public:
  const std::vector<std::shared_ptr<GachaCard>>& templates() const { return templates_; }
  std::vector<std::shared_ptr<GachaCard>>& templates() { return templates_; }

  /// A copy of the first template that is a T, made with `params`; none when there is no such
  /// template or its copy is no T.
  template <typename T>
  std::shared_ptr<T> Generate(const CardParams& params = {}) const {
    for (const std::shared_ptr<GachaCard>& card : templates_) {
      if (!dynamic_cast<const T*>(card.get())) continue;
      return std::dynamic_pointer_cast<T>(card->Clone(params));
    }
    return nullptr;
  }

  void Serialize(engine::Archive& archive) override { archive.Field("templates", templates_); }

 protected:
  /// Cards authored inside the list are not loaded by content on their own: their modules learn
  /// their card here.
  void OnAfterLoad() override;

 private:
  std::vector<std::shared_ptr<GachaCard>> templates_;
};

}  // namespace GachaSystem::Core
