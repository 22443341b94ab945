/*
 * Turns a sprite or texture into quads for the Graphic base, which calls PopulateQuads when a
 * rebuild is due. Image picks a builder by its type: one quad, up to nine slices, or a part fill
 * that is either a cropped quad or a radial fan. Sizes in pixels become canvas units through
 * PixelsPerUnit, which both the layout sizes and the slice borders use. Setters that can change a
 * layout size mark everything dirty; those that affect only the drawing mark just the vertices.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Keeps the sprite's aspect inside the rectangle, centred on the pivot's side as a designer expects.
Rect FitAspect(const Rect& rect, Vector2 native, Vector2 pivot) {
  // An empty sprite or rectangle has no aspect to keep, and would divide by zero below.
  if (native.x <= 0 || native.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float aspect = native.x / native.y;
  Rect fitted = rect;
  // A rectangle wider than the sprite keeps its height and loses width. A square sprite in 200 ×
  // 100 becomes 100 wide, and with a pivot of 0.5 moves right by 50.
  if (rect.width / rect.height > aspect) {
    fitted.width = rect.height * aspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / aspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

/// Where a ray from `center` at `degrees` leaves the rectangle.
Vector2 RayToEdge(const Rect& rect, Vector2 center, float degrees) {
  // Finds the distance along the ray to the side it faces on each axis and takes the nearer one,
  // which is where it leaves the rectangle.
  const float radians = glm::radians(degrees);
  const Vector2 direction(std::cos(radians), std::sin(radians));
  float t = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    // A ray almost parallel to an axis never reaches that axis's sides. Without this, a ray
    // running along the bottom edge whose sine rounds to just below zero would hit that edge at
    // distance 0 and collapse onto the centre.
    if (std::abs(direction[axis]) < 1e-6f) continue;
    const float edge = direction[axis] > 0 ? rect.max()[axis] : rect.min()[axis];
    const float along = (edge - center[axis]) / direction[axis];
    if (along >= 0) t = std::min(t, along);
  }
  if (t == std::numeric_limits<float>::max()) t = 0;
  return center + direction * t;
}

}  // namespace

void Image::Serialize(Archive& archive) {
  Graphic::Serialize(archive);
  archive.Field("m_Sprite", m_Sprite);
  archive.Field("m_Type", m_Type);
  archive.Field("m_FillMethod", m_FillMethod);
  archive.Field("m_FillOrigin", m_FillOrigin);
  archive.Field("m_FillAmount", m_FillAmount);
  archive.Field("m_FillClockwise", m_FillClockwise);
  archive.Field("m_FillCenter", m_FillCenter);
  archive.Field("m_PreserveAspect", m_PreserveAspect);
  archive.Field("m_PixelsPerUnitMultiplier", m_PixelsPerUnitMultiplier);
  // Stored data bypasses setFillAmount, so the range 0 to 1 that the builders expect is enforced
  // here as well.
  if (archive.IsReading()) m_FillAmount = std::clamp(m_FillAmount, 0.0f, 1.0f);
}

Sprite* Image::sprite() const { return m_Sprite.get(); }
Sprite* Image::activeSprite() const { return m_OverrideSprite ? m_OverrideSprite.get() : m_Sprite.get(); }

void Image::setSprite(Sprite* sprite) {
  if (m_Sprite.get() == sprite) return;
  m_Sprite = Ref<Sprite>(sprite);
  SetAllDirty();
}

// Null takes the override away, and activeSprite() returns the image's own sprite again.
void Image::setOverrideSprite(Sprite* sprite) {
  m_OverrideSprite = Ref<Sprite>(sprite);
  SetAllDirty();
}

// Minimum sizes depend on the type, since only sliced and tiled images count their borders, so the
// layout has to run again too.
void Image::setType(ImageType type) {
  m_Type = type;
  SetAllDirty();
}
void Image::setFillMethod(FillMethod method) {
  m_FillMethod = method;
  SetVerticesDirty();
}
void Image::setFillAmount(float amount) {
  // Clamping comes before the comparison, so setting 1.5 on a full image changes nothing and
  // causes no rebuild.
  const float clamped = std::clamp(amount, 0.0f, 1.0f);
  if (clamped == m_FillAmount) return;
  m_FillAmount = clamped;
  SetVerticesDirty();
}
void Image::setFillCenter(bool value) {
  m_FillCenter = value;
  SetVerticesDirty();
}

// Sprite pixels per canvas unit. A sprite of 200 pixels per unit under a canvas with a reference
// of 100 gives 2, so 64 of its pixels cover 32 units. With no sprite or no canvas, 100 stands in
// for that side.
float Image::PixelsPerUnit() const {
  const Sprite* sprite = activeSprite();
  const float spritePixels = sprite ? sprite->pixelsPerUnit() : 100.0f;
  const Canvas* owner = canvas();
  const float reference = owner ? owner->referencePixelsPerUnit() : 100.0f;
  return spritePixels / reference;
}

Vector2 Image::NativeSize() const {
  const Sprite* sprite = activeSprite();
  return sprite ? sprite->size() / PixelsPerUnit() : Vector2(0);
}

// A sliced image cannot go below its left and right borders without squeezing them: 20 pixels each
// at a ratio of 2 and a multiplier of 1 need 20 units.
float Image::minWidth() const {
  if (m_Type != ImageType::Sliced && m_Type != ImageType::Tiled) return 0;
  const Sprite* sprite = activeSprite();
  return sprite ? (sprite->border().x + sprite->border().z) / PixelsPerUnit() / m_PixelsPerUnitMultiplier : 0;
}

float Image::minHeight() const {
  if (m_Type != ImageType::Sliced && m_Type != ImageType::Tiled) return 0;
  const Sprite* sprite = activeSprite();
  return sprite ? (sprite->border().y + sprite->border().w) / PixelsPerUnit() / m_PixelsPerUnitMultiplier : 0;
}

float Image::preferredWidth() const { return NativeSize().x; }
float Image::preferredHeight() const { return NativeSize().y; }

void Image::PopulateQuads(std::vector<LocalQuad>& quads) {
  const Rect rect = rectTransform()->rect();
  switch (m_Type) {
    case ImageType::Simple:
      PopulateSimple(quads, rect);
      break;
    case ImageType::Sliced:
    case ImageType::Tiled:  // tiles are drawn as a stretched nine-slice
      PopulateSliced(quads, rect);
      break;
    case ImageType::Filled:
      PopulateFilled(quads, rect);
      break;
  }
}

void Image::PopulateSimple(std::vector<LocalQuad>& quads, const Rect& rect) {
  const Sprite* sprite = activeSprite();
  const Rect drawn = m_PreserveAspect ? FitAspect(rect, NativeSize(), rectTransform()->pivot()) : rect;
  const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
  AddQuad(quads, drawn.min(), drawn.max(), uv.min(), uv.max(),
          sprite ? InterfaceTexture{sprite->texturePath()} : InterfaceTexture{});
}

void Image::PopulateSliced(std::vector<LocalQuad>& quads, const Rect& rect) {
  const Sprite* sprite = activeSprite();
  // Without a border there is nothing to slice, and a single quad does.
  if (!sprite || sprite->border() == Vector4(0)) {
    PopulateSimple(quads, rect);
    return;
  }
  const InterfaceTexture texture{sprite->texturePath()};
  const Rect uvRect = sprite->uv();
  const Vector4 uv(uvRect.min(), uvRect.max());
  const Vector2 spriteSize = sprite->size();
  const Vector4 border = sprite->border();  // left, bottom, right, top in pixels
  // Borders in canvas units; when they do not fit the rectangle they shrink together.
  Vector4 edges = border / (PixelsPerUnit() * m_PixelsPerUnitMultiplier);
  for (int axis = 0; axis < 2; ++axis) {
    const float total = edges[axis] + edges[axis + 2];
    const float available = rect.size()[axis];
    // Borders of 20 and 40 in a width of 30 are both halved, to 10 and 20, so the slices meet
    // instead of overlapping. Each axis is scaled on its own.
    if (total > available && total > 0) {
      const float scale = available / total;
      edges[axis] *= scale;
      edges[axis + 2] *= scale;
    }
  }
  const float xs[4] = {rect.xMin(), rect.xMin() + edges.x, rect.xMax() - edges.z, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + edges.y, rect.yMax() - edges.w, rect.yMax()};
  const Vector2 uvSize(uv.z - uv.x, uv.w - uv.y);
  // Texture cuts come from the border in sprite pixels, not from the shrunken edges, so a squeezed
  // corner still shows its whole artwork. A border of 16 on a sprite 64 wide cuts a quarter into
  // its texture range, which need not start at 0.
  const float us[4] = {uv.x, uv.x + uvSize.x * border.x / spriteSize.x,
                       uv.z - uvSize.x * border.z / spriteSize.x, uv.z};
  const float vs[4] = {uv.y, uv.y + uvSize.y * border.y / spriteSize.y,
                       uv.w - uvSize.y * border.w / spriteSize.y, uv.w};
  // A sliced bar that fills part way cuts its slices along the fill direction.
  float cut = std::numeric_limits<float>::max();
  const bool filling =
      m_FillAmount < 1 && (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical);
  const int fillAxis = m_FillMethod == FillMethod::Vertical ? 1 : 0;
  const bool fromEnd = m_FillOrigin == 1;
  // The cut is a position along the fill axis. On a bar from 0 to 200 filled to 0.25 it lies at
  // 50, or at 150 when filling from the end.
  if (filling)
    cut = rect.min()[fillAxis] + rect.size()[fillAxis] * (fromEnd ? 1 - m_FillAmount : m_FillAmount);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !m_FillCenter) continue;
      Vector2 min(xs[x], ys[y]), max(xs[x + 1], ys[y + 1]);
      Vector2 uvMin(us[x], vs[y]), uvMax(us[x + 1], vs[y + 1]);
      // Skips slices with no area, such as the middle column once the borders have used up the
      // width. This also keeps the divisions by slice size below from hitting zero.
      if (max.x <= min.x || max.y <= min.y) continue;
      if (filling) {
        const int a = fillAxis;
        const float low = fromEnd ? std::max(min[a], cut) : min[a];
        const float high = fromEnd ? max[a] : std::min(max[a], cut);
        if (high <= low) continue;
        // Texture coordinates are cropped in the same proportion as the slice, so the artwork is
        // cut off and not squeezed. A slice from 20 to 180 cut at 50 keeps 30 / 160 = 0.1875 of
        // its texture range.
        const float t0 = (low - min[a]) / (max[a] - min[a]), t1 = (high - min[a]) / (max[a] - min[a]);
        const float u0 = uvMin[a] + (uvMax[a] - uvMin[a]) * t0, u1 = uvMin[a] + (uvMax[a] - uvMin[a]) * t1;
        min[a] = low;
        max[a] = high;
        uvMin[a] = u0;
        uvMax[a] = u1;
      }
      AddQuad(quads, min, max, uvMin, uvMax, texture);
    }
  }
}

void Image::PopulateFilled(std::vector<LocalQuad>& quads, const Rect& full) {
  if (m_FillAmount <= 0) return;
  const Sprite* sprite = activeSprite();
  const Rect rect = m_PreserveAspect ? FitAspect(full, NativeSize(), rectTransform()->pivot()) : full;
  const Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
  const Vector2 uvMin = uv.min(), uvMax = uv.max();
  const InterfaceTexture texture = sprite ? InterfaceTexture{sprite->texturePath()} : InterfaceTexture{};
  // Maps a point of the rectangle to the sprite's texture range, so cropped shapes show the
  // matching part. The lower bound on the size avoids dividing by zero in an empty rectangle.
  auto uvAt = [&](Vector2 point) {
    return Lerp(uvMin, uvMax, (point - rect.min()) / glm::max(rect.size(), Vector2(1e-6f)));
  };

  if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
    const int axis = m_FillMethod == FillMethod::Vertical ? 1 : 0;
    Vector2 min = rect.min(), max = rect.max();
    // Origin 1 keeps the right or top side fixed and moves the opposite one; other values grow
    // from the left or bottom.
    if (m_FillOrigin == 1) {
      min[axis] = max[axis] - rect.size()[axis] * m_FillAmount;
    } else {
      max[axis] = min[axis] + rect.size()[axis] * m_FillAmount;
    }
    AddQuad(quads, min, max, uvAt(min), uvAt(max), texture);
    return;
  }
  // A full radial fill is the whole rectangle, so one quad replaces the fan.
  if (m_FillAmount >= 1) {
    AddQuad(quads, rect.min(), rect.max(), uvMin, uvMax, texture);
    return;
  }
  // A radial fill is a fan of triangles (quads with a repeated corner) around its centre.
  Vector2 center;
  float start = 0, range = 360;
  // Keeps the index within the four-entry tables below, whatever value was stored: 5 becomes 1.
  const int origin = m_FillOrigin & 3;
  if (m_FillMethod == FillMethod::Radial90) {
    const Vector2 corners[4] = {
        rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
    // Angles run counterclockwise from the right. Each base is where the quarter turn that lies
    // inside the rectangle begins: from the top left corner it runs from 270 to 360.
    const float bases[4] = {0, 270, 180, 90};
    center = corners[origin];
    start = bases[origin];
    range = 90;
  } else if (m_FillMethod == FillMethod::Radial180) {
    const Vector2 edges[4] = {{rect.center().x, rect.yMin()},
                              {rect.xMin(), rect.center().y},
                              {rect.center().x, rect.yMax()},
                              {rect.xMax(), rect.center().y}};
    // The half turn facing inward from each edge: the left edge starts at 270 and ends at 450,
    // which points up.
    const float bases[4] = {0, 270, 180, 90};
    center = edges[origin];
    start = bases[origin];
    range = 180;
  } else {
    const float bases[4] = {270, 0, 90, 180};
    center = rect.center();
    start = bases[origin];
    range = 360;
  }
  // Clockwise starts at the far end of the range and turns negative.
  float from = m_FillClockwise ? start + range : start;
  // A quarter of a clockwise full circle from the bottom starts at 270 + 360 = 630 and sweeps by
  // -90 to 540, which points left.
  const float sweep = (m_FillClockwise ? -1.0f : 1.0f) * range * m_FillAmount;
  constexpr float kStep = 15;  // degrees per triangle; corners are added where the edge turns
  std::vector<float> angles{from};
  // The strict comparison leaves the end angle to the line after the loop, so it is not added
  // twice. A sweep of 90 gives seven angles and so six quads.
  for (float a = kStep; a < std::abs(sweep); a += kStep) angles.push_back(from + std::copysign(a, sweep));
  angles.push_back(from + sweep);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    const Vector2 a = RayToEdge(rect, center, angles[i]);
    const Vector2 b = RayToEdge(rect, center, angles[i + 1]);
    // The point halfway between the two angles makes the outer side follow the rectangle's outline
    // more closely than a straight line from `a` to `b`.
    const Vector2 mid = RayToEdge(rect, center, (angles[i] + angles[i + 1]) * 0.5f);
    LocalQuad& quad = quads.emplace_back();
    quad.position = {center, a, mid, b};
    quad.uv = {uvAt(center), uvAt(a), uvAt(mid), uvAt(b)};
    quad.texture = texture;
  }
}

void RawImage::Serialize(Archive& archive) {
  Graphic::Serialize(archive);
  archive.Field("m_Texture", m_Texture);
  archive.Field("m_UVRect", m_UVRect);
}

void RawImage::PopulateQuads(std::vector<LocalQuad>& quads) {
  const Rect rect = rectTransform()->rect();
  // `m_UVRect` holds a size, not a second corner, so the far corner is a sum: {0.5, 0, 0.5, 1}
  // shows the right half of the texture. With no texture set, the quad is plain colour.
  AddQuad(quads, rect.min(), rect.max(), {m_UVRect.x, m_UVRect.y},
          {m_UVRect.x + m_UVRect.z, m_UVRect.y + m_UVRect.w},
          m_Texture.empty() ? InterfaceTexture{} : InterfaceTexture{m_Texture});
}

}  // namespace engine
