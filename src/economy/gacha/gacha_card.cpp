#include "economy/gacha/gacha_card.h"

#include <functional>
#include <stdexcept>

#include "engine/content/data_asset.h"
#include "engine/core/archive.h"
#include "engine/core/type_registry.h"
#include "framework/helpers/reflection_helper.h"

namespace GachaSystem::Core {

void GachaCard::GrantReward() {
  if (auto reward = GetModule<RewardModule>()) reward->GrantReward();
}

std::shared_ptr<engine::Sprite> GachaCard::Icon() const {
  auto image = GetModule<ImageItemModule>();
  return image ? image->thumbnailImage() : nullptr;
}

std::shared_ptr<GachaCard> GachaCard::Clone(const CardParams&) const {
  const engine::TypeInfo& type = engine::TypeRegistry::TypeOf(*this);
  if (!type.createObject) throw std::logic_error("the card kind '" + type.name + "' cannot be copied");
  std::unique_ptr<engine::Object> made = type.createObject();
  auto* card = dynamic_cast<GachaCard*>(made.get());
  if (!card) throw std::logic_error("the card kind '" + type.name + "' makes no card");
  made.release();
  std::shared_ptr<GachaCard> copy(card);
  copy->setName(name());
  // References travel as handles, so the copy points at the same assets; modules are written out and
  // read back as new values, so it owns its own.
  engine::ReferenceResolver& handles = Kestrune::Helpers::ReflectionHelper::detail::Handles();
  engine::Node fields = engine::WriteFields(const_cast<GachaCard&>(*this), &handles);
  engine::ReadFields(*copy, fields, &handles);
  engine::Assets::Loaded(*copy);
  return copy;
}

size_t GachaCard::Hash() const { return std::hash<const GachaCard*>()(this); }

}  // namespace GachaSystem::Core
