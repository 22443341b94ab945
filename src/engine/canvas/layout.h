#pragma once
// What the layout system asks of an element: its minimum, preferred and flexible sizes, and the
// controllers (groups and fitters) that size and place rectangles. A LayoutElement overrides what
// the element's graphics and groups say.

#include "engine/core/component.h"

namespace engine {

class RectTransform;

/// An element that reports sizes. -1 means "no opinion".
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  /// The source with the highest priority that has an opinion wins.
  virtual int layoutPriority() const { return 0; }
};

/// Something that sets rectangles: first every horizontal size, then every vertical one.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class LayoutElement : public Component, public LayoutSource {
 public:
  void Serialize(Archive& archive) override;

  bool ignoreLayout() const { return m_IgnoreLayout; }
  float minWidth() const override { return m_MinWidth; }
  void setMinWidth(float value);
  float minHeight() const override { return m_MinHeight; }
  void setMinHeight(float value);
  float preferredWidth() const override { return m_PreferredWidth; }
  void setPreferredWidth(float value);
  float preferredHeight() const override { return m_PreferredHeight; }
  void setPreferredHeight(float value);
  float flexibleWidth() const override { return m_FlexibleWidth; }
  void setFlexibleWidth(float value);
  float flexibleHeight() const override { return m_FlexibleHeight; }
  int layoutPriority() const override { return m_LayoutPriority; }

 protected:
  void OnEnable() override { Changed(); }
  void OnDisable() override { Changed(); }

 private:
  void Changed();

  bool m_IgnoreLayout = false;
  float m_MinWidth = -1, m_MinHeight = -1;
  float m_PreferredWidth = -1, m_PreferredHeight = -1;
  float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
  int m_LayoutPriority = 1;
};

namespace LayoutUtility {
/// Sizes along an axis (0 horizontal, 1 vertical), from the sources on the rectangle's object.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
/// Whether a layout group leaves this child out.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace engine
