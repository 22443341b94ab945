#pragma once
// The modules that give an item its icon: one tinted sprite, or a stack of tinted layers. Either draws
// the icon into an interface image that the caller owns.

#include <memory>
#include <vector>

#include "economy/items/item_so.h"
#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

class ImageItemModule : public ItemModule {
 public:
  virtual std::shared_ptr<engine::Sprite> thumbnailImage() const = 0;
  /// Removes the layers that an earlier stacked thumbnail added (the image's first child, at once);
  /// the kinds then paint the image. Returns the same image.
  virtual engine::Image& CreateThumbnailImage(engine::Image& image) const;
  /// The same as the thumbnail, for buttons.
  virtual engine::Image& CreateButtonImage(engine::Image& image) const;
};

class MonoImageItemModule : public ImageItemModule {
 public:
  std::shared_ptr<engine::Sprite> thumbnailImage() const override { return m_ThumbnailImage; }
  virtual engine::Color thumbnailTintColor() const { return m_ThumbnailTintColor; }
  virtual void SetThumbnailSprite(std::shared_ptr<engine::Sprite> sprite) {
    m_ThumbnailImage = std::move(sprite);
  }
  /// The tinted sprite on the image.
  engine::Image& CreateThumbnailImage(engine::Image& image) const override;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_ThumbnailTintColor", m_ThumbnailTintColor);
    archive.Field("m_ThumbnailImage", m_ThumbnailImage);
  }

 private:
  engine::Color m_ThumbnailTintColor = engine::Color::White();
  std::shared_ptr<engine::Sprite> m_ThumbnailImage;
};

/// One layer of a stacked thumbnail.
struct SpriteBlock {
  engine::Color m_Tint = engine::Color::White();
  std::shared_ptr<engine::Sprite> m_Sprite;

  void Serialize(engine::Archive& archive) {
    archive.Field("m_Tint", m_Tint);
    archive.Field("m_Sprite", m_Sprite);
  }
};

class MultiImageItemModule : public ImageItemModule {
 public:
  /// The first layer's sprite; none for a module without layers.
  std::shared_ptr<engine::Sprite> thumbnailImage() const override {
    return m_ThumbnailImageBlocks.empty() ? nullptr : m_ThumbnailImageBlocks.front().m_Sprite;
  }
  const std::vector<SpriteBlock>& thumbnailImageBlocks() const { return m_ThumbnailImageBlocks; }
  /// The first layer paints the image; each later one is a copy of the layer before, nested inside it
  /// and stretched to its size.
  engine::Image& CreateThumbnailImage(engine::Image& image) const override;

  void Serialize(engine::Archive& archive) override {
    archive.Field("m_ThumbnailImageBlocks", m_ThumbnailImageBlocks);
  }

 private:
  std::vector<SpriteBlock> m_ThumbnailImageBlocks;
};
