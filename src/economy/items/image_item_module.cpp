/*
 * Paints an item's icon into an image the caller owns. The base kind only clears what an earlier
 * icon nested there, the mono kind then paints one sprite, and the multi kind grows a chain of
 * copies, each the child of the layer before. Clearing comes first, so drawing into the same image
 * again does not pile up layers.
 */
#include "economy/items/image_item_module.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"

namespace {

void Paint(engine::Image& layer, const engine::Color& tint, engine::Sprite* sprite) {
  layer.setColor(tint);
  layer.setSprite(sprite);
}

}  // namespace

engine::Image& ImageItemModule::CreateThumbnailImage(engine::Image& image) const {
  engine::Transform& transform = image.transform();
  // One child is enough, since the later layers are nested inside it. It goes at once because the
  // stacked kind copies this image next and would copy a leftover child too.
  if (transform.childCount() > 0) engine::Destroy(&transform.GetChild(0).sceneObject(), true);
  return image;
}

engine::Image& ImageItemModule::CreateButtonImage(engine::Image& image) const {
  // The call is virtual, so a button gets the icon of the actual kind.
  return CreateThumbnailImage(image);
}

engine::Image& MonoImageItemModule::CreateThumbnailImage(engine::Image& image) const {
  ImageItemModule::CreateThumbnailImage(image);
  Paint(image, m_ThumbnailTintColor, m_ThumbnailImage.get());
  return image;
}

engine::Image& MultiImageItemModule::CreateThumbnailImage(engine::Image& image) const {
  ImageItemModule::CreateThumbnailImage(image);
  engine::Image* layer = &image;
  for (size_t i = 0; i < m_ThumbnailImageBlocks.size(); ++i) {
    if (i > 0) {
      // Copied beside the layer and then moved in, so that the copy does not contain itself.
      engine::Image& copy = engine::Instantiate(*layer, layer->transform().parent());
      copy.transform().SetParent(&layer->transform(), true);
      copy.transform().SetPositionAndRotation(layer->transform().position(), layer->transform().rotation());
      layer = &copy;
    }
    Paint(*layer, m_ThumbnailImageBlocks[i].m_Tint, m_ThumbnailImageBlocks[i].m_Sprite.get());
    // The first layer is the caller's image and keeps its size; a copy takes the size of the layer
    // it was moved into.
    if (i > 0) {
      auto* rect = dynamic_cast<engine::RectTransform*>(&layer->transform());
      const auto* parent = dynamic_cast<engine::RectTransform*>(layer->transform().parent());
      if (rect && parent) {
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, parent->rect().width);
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, parent->rect().height);
      }
    }
  }
  return image;
}
