#pragma once
// Graphic: an interface element that draws quads inside its rectangle. It rebuilds its quads only when
// marked dirty or when its rectangle changed size; colours, canvas groups and clipping are applied when
// the interface's draw list is built.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Canvas;
class DataAsset;
class RectTransform;

/// What a quad samples: a texture file of the content, a glyph atlas page, or nothing (plain colour).
struct InterfaceTexture {
  std::string path;    // a content path such as "sprites/panel.svg"; empty for none
  int atlasPage = -1;  // a GlyphAtlas page; -1 for none
  bool empty() const { return path.empty() && atlasPage < 0; }
  friend bool operator==(const InterfaceTexture&, const InterfaceTexture&) = default;
};

/// A quad in the graphic's local space: corners bottom left, top left, top right, bottom right.
struct LocalQuad {
  std::array<Vector2, 4> position;
  std::array<Vector2, 4> uv;
  Color color = Color::White();  // multiplies the graphic's colour
  InterfaceTexture texture;
  bool ownColors = false;  // an icon or colour glyph in a text: the text's colour gives it only its alpha
};

/// Builds axis-aligned quads.
void AddQuad(std::vector<LocalQuad>& quads, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
             const InterfaceTexture& texture, Color color = Color::White());

class Graphic : public Component {
 public:
  void Serialize(Archive& archive) override;

  const Color& color() const { return m_Color; }
  virtual void setColor(const Color& color) { m_Color = color; }
  bool raycastTarget() const { return m_RaycastTarget; }
  void setRaycastTarget(bool value) { m_RaycastTarget = value; }
  /// A material of the renderer's, or none for the interface's default one.
  DataAsset* material() const;
  void setMaterial(DataAsset* material);

  /// The tint that colour transitions fade, apart from the authored colour.
  const Color& tint() const { return m_Tint; }
  void setTint(const Color& tint) { m_Tint = tint; }
  /// Fades the tint to `target` (keeping the tint's alpha unless `useAlpha`), over seconds of game time
  /// or of real time with `ignoreTimeScale`. A duration of 0 sets it at once.
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

  RectTransform* rectTransform() const;
  /// The nearest enabled canvas at or above it; null outside any canvas.
  Canvas* canvas() const;

  /// The quads need building again: the content changed.
  void SetVerticesDirty() { m_VerticesDirty = true; }
  /// Its preferred size may have changed: the layout above it runs again.
  void SetLayoutDirty();
  void SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
  }

  /// The quads in local space, rebuilt when dirty.
  const std::vector<LocalQuad>& quads();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void PopulateQuads(std::vector<LocalQuad>& quads) = 0;

 private:
  Color m_Color = Color::White();
  bool m_RaycastTarget = true;
  Ref<DataAsset> m_Material;
  Color m_Tint = Color::White();
  Tween m_TintFade;  // the running colour transition, apart from tweens that game code runs on it
  std::vector<LocalQuad> m_Quads;
  bool m_VerticesDirty = true;
  uint64_t m_BuiltRectVersion = ~uint64_t(0);
  Vector2 m_BuiltSize{-1, -1};
};

}  // namespace engine
