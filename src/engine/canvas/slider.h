#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by
// pressing or dragging along it. Scrollbar: a 0-to-1 position with a handle whose length is `size`.

#include "engine/canvas/selectable.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(SliderDirection, int, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  InspectorEvent<float> onValueChanged;

  void Serialize(Archive& archive) override;

  float value() const;
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float value);
  void setMinValue(float value);
  void setMaxValue(float value);
  void setWholeNumbers(bool value);
  RectTransform* fillRect() const;
  void setFillRect(RectTransform* rect);
  RectTransform* handleRect() const;

  void OnPointerDown(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override { event.Use(); }

 protected:
  void OnEnable() override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& event);

  Ref<RectTransform> m_FillRect;
  Ref<RectTransform> m_HandleRect;
  SliderDirection m_Direction = SliderDirection::LeftToRight;
  float m_MinValue = 0, m_MaxValue = 1;
  bool m_WholeNumbers = false;
  float m_Value = 0;
};

ENGINE_ENUM(ScrollbarDirection, int, LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3)

class Scrollbar : public Selectable,
                  public BeginDragHandler,
                  public DragHandler,
                  public InitializePotentialDragHandler {
 public:
  InspectorEvent<float> onValueChanged;

  void Serialize(Archive& archive) override;

  float value() const;
  void setValue(float value);
  void SetValueWithoutNotify(float value);
  /// The handle's length as a fraction of the track.
  float size() const { return m_Size; }
  void setSize(float size);
  RectTransform* handleRect() const;

  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override { event.Use(); }

 protected:
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();

  Ref<RectTransform> m_HandleRect;
  ScrollbarDirection m_Direction = ScrollbarDirection::LeftToRight;
  float m_Value = 0;
  float m_Size = 0.2f;
  int m_NumberOfSteps = 0;  // steps the value snaps to; 0 or 1 for none
  Vector2 m_Offset{0, 0};   // where in the handle the drag took hold
};

}  // namespace engine
