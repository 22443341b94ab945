/*
 * Arranges child rectangles in rows, columns and grids, and fits a rectangle to the size its own
 * layout sources report. For each axis a group first totals what its children need and stores it
 * with SetLayoutInputForAxis, then divides its actual size among them; rows and columns read the
 * stored totals in that second step. The horizontal input step also collects the child list that
 * the later steps share, so it has to run first. Setters only mark the rectangle for a rebuild,
 * and enabled groups stay in a shared list that ActiveGroups reads.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// The list is created on first use, so it does not depend on the order in which static objects are
// initialised.
std::vector<Ref<LayoutGroup>>& Groups() {
  static std::vector<Ref<LayoutGroup>> groups;
  return groups;
}

}  // namespace

void RectOffset::Serialize(Archive& archive) {
  archive.Field("m_Left", left);
  archive.Field("m_Right", right);
  archive.Field("m_Top", top);
  archive.Field("m_Bottom", bottom);
}

void LayoutGroup::Serialize(Archive& archive) {
  archive.Field("m_Padding", m_Padding);
  archive.Field("m_ChildAlignment", m_ChildAlignment);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void LayoutGroup::setPadding(const RectOffset& padding) {
  m_Padding = padding;
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
  Groups().emplace_back(this);
  // Forgets the last signature, so the next ChildrenChanged call compares against zero instead of
  // the children seen before the group was disabled.
  m_ChildSignature = 0;
  SetDirty();
}

void LayoutGroup::OnDisable() {
  // Entries whose group no longer exists are swept out along with this one.
  std::erase_if(Groups(), [this](const Ref<LayoutGroup>& ref) { return !ref || ref.get() == this; });
  SetDirty();
}

std::vector<LayoutGroup*> LayoutGroup::ActiveGroups() {
  std::vector<LayoutGroup*> result;
  // Dead references go first because the loop below dereferences the remaining ones without a
  // check. The result is a separate vector, so enabling or disabling groups while walking it does
  // not disturb the shared list.
  std::erase_if(Groups(), [](const Ref<LayoutGroup>& ref) { return !ref; });
  for (const Ref<LayoutGroup>& ref : Groups()) {
    if (ref->isActiveAndEnabled() && !ref->IsDestroying()) result.push_back(ref.get());
  }
  return result;
}

// Compares a hash of the children with the one from the previous call and stores the new one, so a
// change is reported once. Reordering siblings changes the hash as well as adding, removing or
// toggling them.
bool LayoutGroup::ChildrenChanged() {
  uint64_t signature = 1469598103934665603ull;  // FNV offset: a hash of the active children in order
  for (const Transform* child : transform().children()) {
    if (!child->sceneObject().activeSelf() || child->IsDestroying()) continue;
    // Slot and generation are packed into one 64-bit value, so a new object that reuses an old
    // slot still alters the hash.
    signature =
        (signature ^ (uint64_t(child->handle().slot) << 32 | child->handle().generation)) * 1099511628211ull;
  }
  const bool changed = signature != m_ChildSignature;
  m_ChildSignature = signature;
  return changed;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list holds plain pointers and is rebuilt here only. The vertical steps reuse it, so it
  // must be collected again after children come, go or change their active state.
  m_RectChildren.clear();
  for (Transform* child : transform().children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || rect->IsDestroying() || !rect->sceneObject().activeInHierarchy()) continue;
    if (LayoutUtility::IgnoresLayout(*rect)) continue;
    m_RectChildren.push_back(rect);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  m_TotalMin[axis] = totalMin;
  m_TotalPreferred[axis] = totalPreferred;
  m_TotalFlexible[axis] = totalFlexible;
}

// Reads the alignment as an index into a three-by-three table, row by row from the top left, and
// returns 0, 0.5 or 1. Value 5 gives 5 % 3 = 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int alignment = int(m_ChildAlignment);
  return axis == 0 ? float(alignment % 3) * 0.5f : float(alignment / 3) * 0.5f;
}

// Places a block of the given size inside the padding according to the alignment. With a width of
// 200, padding of 10 on both sides and a block of 100, the surplus is 80; centred, the block
// starts at 10 + 40 = 50. When the block is too large the surplus is negative, and a centred block
// spills over both sides evenly.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + float(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const float available = rectTransform()->rect().size()[axis];
  const float surplus = available - required;
  return float(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Positions run from the left edge for x and down from the top edge for y.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                    float scale) const {
  const float anchor = axis == 0 ? 0.0f : 1.0f;
  const float pivot = child.pivot()[axis];
  // Converts an edge distance into the pivot's offset from the anchor. For position 10, size 40,
  // pivot 0.5 and scale 1 this gives 30 for x and -30 for y, negative because y grows upwards
  // while positions run down.
  const float anchored = axis == 0 ? position + size * pivot * scale : -position - size * (1 - pivot) * scale;
  child.SetAlongAxis(axis, anchor, size, anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float position,
                                            float scale) const {
  // Hands the child's own sizeDelta back as the size, so the group moves the child without
  // choosing a new size for it.
  SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis], scale);
}

// --- rows and columns ---

void HorizontalOrVerticalLayoutGroup::Serialize(Archive& archive) {
  LayoutGroup::Serialize(archive);
  archive.Field("m_Spacing", m_Spacing);
  archive.Field("m_ChildForceExpandWidth", m_ChildForceExpandWidth);
  archive.Field("m_ChildForceExpandHeight", m_ChildForceExpandHeight);
  archive.Field("m_ChildControlWidth", m_ChildControlWidth);
  archive.Field("m_ChildControlHeight", m_ChildControlHeight);
  archive.Field("m_ChildScaleWidth", m_ChildScaleWidth);
  archive.Field("m_ChildScaleHeight", m_ChildScaleHeight);
  archive.Field("m_ReverseArrangement", m_ReverseArrangement);
}

// These setters mark the layout dirty even when the value stays the same.
#define GROUP_SETTER(Type, Name, field)                    \
  void HorizontalOrVerticalLayoutGroup::Name(Type value) { \
    field = value;                                         \
    SetDirty();                                            \
  }
GROUP_SETTER(float, setSpacing, m_Spacing)
GROUP_SETTER(bool, setChildForceExpandWidth, m_ChildForceExpandWidth)
GROUP_SETTER(bool, setChildForceExpandHeight, m_ChildForceExpandHeight)
GROUP_SETTER(bool, setChildControlWidth, m_ChildControlWidth)
GROUP_SETTER(bool, setChildControlHeight, m_ChildControlHeight)
#undef GROUP_SETTER

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The base call has to come first: it gathers the children that CalcAlongAxis goes through.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

// Gives the three sizes a child contributes on one axis. Both the totals and the placement use it
// with the same flags, which keeps the space handed out in step with the space added up.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  if (!controlSize) {
    // A child whose size the group does not control counts with its present size, which can
    // neither shrink nor grow.
    min = child.sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Forced expansion gives a child at least one share of spare space. If its size is not
  // controlled, only its cell grows and the child is aligned inside it.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = float(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  // True when the axis runs across the arrangement: width for a column, height for a row.
  const bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float scale = child->localScale()[axis];
      min *= scale;
      preferred *= scale;
      flexible *= scale;
    }
    // Across the arrangement the largest child decides; along it the children add up. A row with
    // 20 of padding, spacing 5 and children preferring 50 and 70 wants 20 + 55 + 75 - 5 = 145.
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + m_Spacing;
      totalPreferred += preferred + m_Spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after each child, but there is none after the last. An empty group
  // added none and has nothing to take back.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= m_Spacing;
    totalPreferred -= m_Spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const float size = rectTransform()->rect().size()[axis];
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  const float alignmentOnAxis = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = rectChildren();
  const size_t count = children.size();
  // Reversal changes only the order in which children are placed; the totals do not depend on it.
  auto childAt = [&](size_t i) -> RectTransform& {
    return *children[m_ReverseArrangement ? count - 1 - i : i];
  };

  if (alongOtherAxis) {
    const float innerSize = size - float(axis == 0 ? padding().horizontal() : padding().vertical());
    for (size_t i = 0; i < count; ++i) {
      RectTransform& child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = useScale ? child.localScale()[axis] : 1.0f;
      // A child gets its preferred size, or the whole inner size if it is flexible, but never less
      // than its minimum. With 180 inside, a minimum of 50 and 100 preferred it gets 100, or 180
      // when flexible; with 30 inside it gets 50 and overflows. The inner max keeps the upper
      // bound from falling below the lower, which std::clamp requires.
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        // Shifts a child of fixed size within its cell: a child of 100 in a cell of 180 moves by
        // 40 when centred.
        const float offsetInCell = (required - child.sizeDelta()[axis]) * alignmentOnAxis;
        SetChildPositionAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float position = float(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0;
  const float surplus = size - m_TotalPreferred[axis];
  if (surplus > 0) {
    // With nobody to take the surplus, the whole block is moved by the alignment. The stored total
    // includes the padding and GetStartOffset adds it again, so it is subtracted here.
    if (m_TotalFlexible[axis] == 0) {
      position = GetStartOffset(
          axis, m_TotalPreferred[axis] - float(axis == 0 ? padding().horizontal() : padding().vertical()));
    } else {
      // Spare space per flexible share: 100 left over with shares of 1 and 3 makes 25 a share, so
      // the children grow by 25 and 75.
      flexibleMultiplier = surplus / m_TotalFlexible[axis];
    }
  }
  // How far the children get from minimum towards preferred size. Totals of 100 and 200 in a size
  // of 150 give 0.5, so a child sits halfway between its two sizes. Below the total minimum it
  // stays 0 and the children overflow. Equal totals are skipped to avoid dividing by zero.
  float minMaxLerp = 0;
  if (m_TotalMin[axis] != m_TotalPreferred[axis]) {
    minMaxLerp =
        std::clamp((size - m_TotalMin[axis]) / (m_TotalPreferred[axis] - m_TotalMin[axis]), 0.0f, 1.0f);
  }
  for (size_t i = 0; i < count; ++i) {
    RectTransform& child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = useScale ? child.localScale()[axis] : 1.0f;
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, position, childSize, scale);
    } else {
      const float offsetInCell = (childSize - child.sizeDelta()[axis]) * alignmentOnAxis;
      SetChildPositionAlongAxis(child, axis, position + offsetInCell, scale);
    }
    // The size is in the child's own units, so the scale turns it into the room it takes up in the
    // group.
    position += childSize * scale + m_Spacing;
  }
}

// --- grid ---

void GridLayoutGroup::Serialize(Archive& archive) {
  LayoutGroup::Serialize(archive);
  archive.Field("m_CellSize", m_CellSize);
  archive.Field("m_Spacing", m_Spacing);
  archive.Field("m_StartCorner", m_StartCorner);
  archive.Field("m_StartAxis", m_StartAxis);
  archive.Field("m_Constraint", m_Constraint);
  archive.Field("m_ConstraintCount", m_ConstraintCount);
}

void GridLayoutGroup::setCellSize(const Vector2& size) {
  m_CellSize = size;
  SetDirty();
}
void GridLayoutGroup::setSpacing(const Vector2& spacing) {
  m_Spacing = spacing;
  SetDirty();
}
void GridLayoutGroup::setConstraint(GridConstraint constraint) {
  m_Constraint = constraint;
  SetDirty();
}

namespace {

/// How many cells of `cell` with `spacing` fit in `space`; unbounded when a cell takes no room.
int CellsThatFit(float space, float cell, float spacing) {
  if (cell + spacing <= 0) return std::numeric_limits<int>::max();
  // A row of n cells has n - 1 gaps, so one spacing is added to the space before dividing: 320
  // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps rounding from
  // losing a cell that fits exactly.
  const double fit = std::floor((double(space) + spacing + 0.001) / (double(cell) + spacing));
  // Written as a negated comparison so that NaN is caught too; converting either NaN or a value
  // beyond the int range would be undefined.
  if (!(fit < double(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return std::max(1, int(fit));
}

// Division rounded up, so 7 children at 3 per row need 3 rows. Adding the remainder separately
// avoids the overflow that count + per - 1 would cause with the unbounded result of CellsThatFit.
int CeilDiv(int count, int per) { return per <= 0 ? 0 : count / per + (count % per != 0 ? 1 : 0); }

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = int(rectChildren().size());
  int minColumns = 0, preferredColumns = 0;
  if (m_Constraint == GridConstraint::FixedColumnCount) {
    minColumns = preferredColumns = m_ConstraintCount;
  } else if (m_Constraint == GridConstraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, m_ConstraintCount);
  } else {
    // An unconstrained grid can shrink to a single column and prefers a roughly square shape: 10
    // children ask for 4 columns.
    minColumns = 1;
    preferredColumns = int(std::ceil(std::sqrt(float(count))));
  }
  const float padding = float(this->padding().horizontal());
  // One spacing is taken off because columns have a gap fewer than their number: 4 columns of 100
  // with gaps of 10 need 440 - 10 = 430, plus padding. The -1 leaves the flexible size without an
  // opinion.
  SetLayoutInputForAxis(padding + (m_CellSize.x + m_Spacing.x) * float(minColumns) - m_Spacing.x,
                        padding + (m_CellSize.x + m_Spacing.x) * float(preferredColumns) - m_Spacing.x, -1,
                        0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = int(rectChildren().size());
  int minRows = 0;
  if (m_Constraint == GridConstraint::FixedColumnCount) {
    minRows = CeilDiv(count, m_ConstraintCount);
  } else if (m_Constraint == GridConstraint::FixedRowCount) {
    minRows = m_ConstraintCount;
  } else {
    // The row count depends on the group's actual width, so the horizontal layout has to be
    // settled before this runs.
    const float width = rectTransform()->rect().width;
    const int columns = CellsThatFit(width - float(padding().horizontal()), m_CellSize.x, m_Spacing.x);
    minRows = CeilDiv(count, columns);
  }
  const float space =
      float(padding().vertical()) + (m_CellSize.y + m_Spacing.y) * float(minRows) - m_Spacing.y;
  SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = int(children.size());
  // The horizontal pass only sizes the cells; the vertical pass places them on both axes.
  if (axis == 0) {
    for (RectTransform* child : children) {
      // The present anchored position is passed back in, so this pass changes the anchors and the
      // size only.
      child->SetAlongAxis(0, 0, m_CellSize.x, child->anchoredPosition().x);
      child->SetAlongAxis(1, 1, m_CellSize.y, child->anchoredPosition().y);
    }
    return;
  }
  // Without children the clamps below would get an upper bound of 0 under a lower bound of 1,
  // which std::clamp does not allow.
  if (count == 0) return;
  const Vector2 size = rectTransform()->rect().size();
  int cellsX = 1, cellsY = 1;
  if (m_Constraint == GridConstraint::FixedColumnCount) {
    cellsX = m_ConstraintCount;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (m_Constraint == GridConstraint::FixedRowCount) {
    cellsY = m_ConstraintCount;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    cellsX = CellsThatFit(size.x - float(padding().horizontal()), m_CellSize.x, m_Spacing.x);
    cellsY = CellsThatFit(size.y - float(padding().vertical()), m_CellSize.y, m_Spacing.y);
  }
  // The corner is read as two flags: an odd value starts at the right, and 2 or more starts at the
  // bottom.
  const int cornerX = int(m_StartCorner) % 2, cornerY = int(m_StartCorner) / 2;
  int perMainAxis, actualX, actualY;
  // perMainAxis is how many children are placed before the grid wraps. The actual counts are
  // limited to the cells in use, so two children in a grid five columns wide are aligned as a
  // block of two.
  if (m_StartAxis == GridAxis::Horizontal) {
    perMainAxis = cellsX;
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  const Vector2 required(float(actualX) * m_CellSize.x + float(actualX - 1) * m_Spacing.x,
                         float(actualY) * m_CellSize.y + float(actualY - 1) * m_Spacing.y);
  // The required size leaves out the padding, which GetStartOffset adds itself.
  const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < count; ++i) {
    // With 3 cells per line, child 5 lands at x 2, y 1 when lines run horizontally and at x 1, y 2
    // when they run vertically. Starting from the right or bottom then mirrors the index within
    // the used cells, so x 0 of 3 becomes 2.
    int x = m_StartAxis == GridAxis::Horizontal ? i % perMainAxis : i / perMainAxis;
    int y = m_StartAxis == GridAxis::Horizontal ? i / perMainAxis : i % perMainAxis;
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*children[size_t(i)], 0, start.x + (m_CellSize.x + m_Spacing.x) * float(x),
                      m_CellSize.x);
    SetChildAlongAxis(*children[size_t(i)], 1, start.y + (m_CellSize.y + m_Spacing.y) * float(y),
                      m_CellSize.y);
  }
}

// --- fitter ---

void ContentSizeFitter::Serialize(Archive& archive) {
  archive.Field("m_HorizontalFit", m_HorizontalFit);
  archive.Field("m_VerticalFit", m_VerticalFit);
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
  m_VerticalFit = mode;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Fit(int axis) {
  auto* rect = dynamic_cast<RectTransform*>(&transform());
  const FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
  // An unconstrained axis keeps the size it has.
  if (!rect || mode == FitMode::Unconstrained) return;
  // The size comes from the layout sources on this same object, so their inputs must be calculated
  // before the fitter runs.
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                              : LayoutUtility::GetPreferredSize(*rect, axis);
  rect->SetSizeWithCurrentAnchors(RectAxis(axis), size);
}

}  // namespace engine
