#pragma once
// Where a logged currency change comes from: a location and an item or source id for analytics.

#include <string>

#include "engine/core/archive.h"
#include "services/shared_codes.h"

class IResourceLocationProvider {
 public:
  virtual ~IResourceLocationProvider() = default;
  virtual std::string GetItemId() const = 0;
  virtual ResourceLocation GetLocation() const = 0;
};

/// The plain provider: both values set on an asset or by the constructor.
class ResourceLocationProvider : public IResourceLocationProvider {
 public:
  ResourceLocationProvider() = default;
  ResourceLocationProvider(ResourceLocation location, std::string itemId)
      : m_ItemId(std::move(itemId)), m_ResourceLocation(location) {}

  std::string GetItemId() const override { return m_ItemId; }
  ResourceLocation GetLocation() const override { return m_ResourceLocation; }

  void Serialize(engine::Archive& archive) {
    archive.Field("m_ItemId", m_ItemId);
    archive.Field("m_ResourceLocation", m_ResourceLocation);
  }

 private:
  std::string m_ItemId;
  ResourceLocation m_ResourceLocation = ResourceLocation::None;
};
