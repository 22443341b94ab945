/*
 * Splits layout into two roles that a rebuild asks for one axis at a time: reporting how much room
 * an object wants and setting rectangles. A rebuild runs the horizontal calculation, horizontal
 * placement, vertical calculation and vertical placement in that order, so heights are worked out
 * for widths already set. Groups take both roles and share their stored totals, where x is width
 * and y is height. Rows and columns run through one pair of methods, told apart by their
 * arguments, while the grid places cells through a method of its own. The fitter takes only the
 * second role and acts on its own rectangle.
 */
#pragma once
// Layout groups place and size their active children: in a row, in a column or in a grid. Sizes are
// canvas units; padding is inside the group's rectangle.

#include <cstdint>
#include <vector>

#include "engine/canvas/layout.h"
#include "engine/core/math.h"
#include "engine/core/type_registry.h"

namespace engine {

/// Where content sits inside a larger rectangle: upper row first, left to right.
ENGINE_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
            LowerLeft, LowerCenter, LowerRight)

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  // The room the padding takes from the width: left 10 and right 5 leave a 200 wide group 185 for
  // its children.
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Serialize(Archive& archive);
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
 public:
  void Serialize(Archive& archive) override;

  const RectOffset& padding() const { return m_Padding; }
  void setPadding(const RectOffset& padding);

  // First call of a rebuild on a group, made after the same call has reached its child rectangles.
  // Placement and the vertical calculation come later and may rely on what it gathered.
  void CalculateLayoutInputHorizontal() override;
  // These six getters calculate nothing. They hand out what the last calculation stored, and 0
  // before there was one, so a caller must not expect them to follow a change before the next
  // pass.
  float minWidth() const override { return m_TotalMin.x; }
  float preferredWidth() const override { return m_TotalPreferred.x; }
  float flexibleWidth() const override { return m_TotalFlexible.x; }
  float minHeight() const override { return m_TotalMin.y; }
  float preferredHeight() const override { return m_TotalPreferred.y; }
  float flexibleHeight() const override { return m_TotalFlexible.y; }

  RectTransform* rectTransform() const;
  /// The layout runs again in the next layout stage.
  void SetDirty();
  /// Whether the set of active children changed since the last call; the layout stage asks.
  bool ChildrenChanged();
  // Returned by value, so a caller walks its own list even when groups are enabled or disabled
  // meanwhile. The pointers own nothing and should not be kept past the loop.
  static std::vector<LayoutGroup*> ActiveGroups();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Children that take part: active, rectangles, not ignoring layout.
  const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
  // The axis is 0 for horizontal and 1 for vertical here and in the methods below, matching the
  // component order of Vector2.
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Const because the group itself stays as it is: the child passed in is what gets changed.
  void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scale = 1) const;
  void SetChildPositionAlongAxis(RectTransform& child, int axis, float position, float scale = 1) const;

  // Each starts at zero on both axes, so a group that has not been calculated yet asks for no
  // room.
  Vector2 m_TotalMin{0, 0}, m_TotalPreferred{0, 0}, m_TotalFlexible{0, 0};

 private:
  RectOffset m_Padding;
  // The anchor's number holds both directions: the value modulo 3 is the column and the value
  // divided by 3 the row. MiddleRight is 5, so column 2 and row 1.
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
  // Raw pointers that keep no child alive. Once the pass is over a child may be destroyed, so
  // reading the list later could touch freed memory.
  std::vector<RectTransform*> m_RectChildren;  // valid during one layout pass only
  uint64_t m_ChildSignature = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  void Serialize(Archive& archive) override;

  void setSpacing(float spacing);
  void setChildForceExpandWidth(bool value);
  void setChildForceExpandHeight(bool value);
  void setChildControlWidth(bool value);
  void setChildControlHeight(bool value);

 protected:
  // Together the arguments say whether the work runs along the line of children or across it: (0,
  // false) and (1, true) run along it, (1, false) and (0, true) across it.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  // The results come back through the last three references; the child and the flags are only
  // input.
  void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;

  float m_Spacing = 0;
  bool m_ChildForceExpandWidth = true, m_ChildForceExpandHeight = true;
  bool m_ChildControlWidth = true, m_ChildControlHeight = true;
  bool m_ChildScaleWidth = false, m_ChildScaleHeight = false;
  bool m_ReverseArrangement = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  // Called once widths are set, so a child whose height depends on its width can answer for the
  // width it really got.
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  // The horizontal axis runs across a column.
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

// The number splits into two bits: 1 stands for right and 2 for lower, so LowerRight is 3, both at
// once.
ENGINE_ENUM(GridCorner, int, UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3)
ENGINE_ENUM(GridAxis, int, Horizontal = 0, Vertical = 1)
ENGINE_ENUM(GridConstraint, int, Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2)

class GridLayoutGroup : public LayoutGroup {
 public:
  void Serialize(Archive& archive) override;

  const Vector2& cellSize() const { return m_CellSize; }
  void setCellSize(const Vector2& size);
  const Vector2& spacing() const { return m_Spacing; }
  void setSpacing(const Vector2& spacing);
  GridConstraint constraint() const { return m_Constraint; }
  void setConstraint(GridConstraint constraint);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 private:
  // Runs twice in a rebuild, for axis 0 and then for axis 1, with the vertical calculation in
  // between.
  void SetCellsAlongAxis(int axis);

  Vector2 m_CellSize{100, 100};
  Vector2 m_Spacing{0, 0};
  GridCorner m_StartCorner = GridCorner::UpperLeft;
  GridAxis m_StartAxis = GridAxis::Horizontal;
  GridConstraint m_Constraint = GridConstraint::Flexible;
  int m_ConstraintCount = 2;
};

ENGINE_ENUM(FitMode, int, Unconstrained = 0, MinSize = 1, PreferredSize = 2)

/// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component, public LayoutController {
 public:
  void Serialize(Archive& archive) override;

  void setVerticalFit(FitMode mode);

  // On an object that also has a group, the rebuilder runs this first, so the group divides the
  // fitted rectangle and not the old one.
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override { SetDirty(); }

 private:
  void Fit(int axis);
  void SetDirty();

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace engine
