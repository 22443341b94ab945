#pragma once
// Image draws a sprite: stretched, nine-sliced (corners keep their size), or filled part way
// (horizontally, vertically or radially). RawImage draws a texture with a texture-coordinate rectangle.

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_registry.h"

namespace engine {

class Sprite;

ENGINE_ENUM(ImageType, int, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
ENGINE_ENUM(FillMethod, int, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)

class Image : public Graphic, public LayoutSource {
 public:
  // Fill origins by method: horizontal Left 0, Right 1; vertical Bottom 0, Top 1; radial 90 from the
  // corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 from the edge Bottom 0, Left 1,
  // Top 2, Right 3; radial 360 from Bottom 0, Right 1, Top 2, Left 3.
  void Serialize(Archive& archive) override;

  Sprite* sprite() const;
  void setSprite(Sprite* sprite);
  /// Shown instead of the sprite while set: a selectable's sprite swap.
  void setOverrideSprite(Sprite* sprite);
  Sprite* activeSprite() const;
  ImageType type() const { return m_Type; }
  void setType(ImageType type);
  void setFillMethod(FillMethod method);
  float fillAmount() const { return m_FillAmount; }
  void setFillAmount(float amount);
  void setFillCenter(bool value);

  float minWidth() const override;
  float minHeight() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void PopulateQuads(std::vector<LocalQuad>& quads) override;

 private:
  float PixelsPerUnit() const;
  Vector2 NativeSize() const;
  void PopulateSimple(std::vector<LocalQuad>& quads, const Rect& rect);
  void PopulateSliced(std::vector<LocalQuad>& quads, const Rect& rect);
  void PopulateFilled(std::vector<LocalQuad>& quads, const Rect& rect);

  Ref<Sprite> m_Sprite;
  Ref<Sprite> m_OverrideSprite;
  ImageType m_Type = ImageType::Simple;
  FillMethod m_FillMethod = FillMethod::Radial360;
  int m_FillOrigin = 0;
  float m_FillAmount = 1;
  bool m_FillClockwise = true;
  bool m_FillCenter = true;
  bool m_PreserveAspect = false;
  float m_PixelsPerUnitMultiplier = 1;
};

class RawImage : public Graphic {
 public:
  void Serialize(Archive& archive) override;

 protected:
  void PopulateQuads(std::vector<LocalQuad>& quads) override;

 private:
  std::string m_Texture;
  Vector4 m_UVRect{0, 0, 1, 1};  // x, y, width, height in texture coordinates
};

}  // namespace engine
