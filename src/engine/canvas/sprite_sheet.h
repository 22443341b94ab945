#pragma once
// SpriteSheet: the sprites that rich text can place inline, by name.

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace engine {

/// A named set of sprites that rich text places inline with <sprite name=...>.
class SpriteSheet : public DataAsset {
 public:
  void Serialize(Archive& archive) override;
  /// The sprite of that name (its asset name), or null.
  Sprite* Find(std::string_view name) const;
  void Add(Sprite& sprite) { m_Sprites.emplace_back(&sprite); }

  /// The sheet that rich text falls back to when its own has no such sprite.
  static SpriteSheet* Default();
  static void SetDefault(SpriteSheet* sheet);

 private:
  std::vector<Ref<Sprite>> m_Sprites;
};

}  // namespace engine
