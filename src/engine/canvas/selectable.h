#pragma once
// Selectable: the base of every control that the player presses. It tracks hover, press and
// selection, and shows its state by tinting its target graphic or swapping its sprite. A control is
// interactable only while its own flag and every canvas group above it allow it.

#include <string>

#include "engine/canvas/event_handlers.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/inspector_event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

ENGINE_ENUM(SelectableTransition, int, None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3)
ENGINE_ENUM(SelectionState, int, Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4)

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds of real time
  void Serialize(Archive& archive);
};

struct SpriteState {
  Ref<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
  void Serialize(Archive& archive);
};

/// Trigger names for an animated transition; kept for the animator to read.
struct AnimationTriggers {
  std::string normalTrigger = "Normal", highlightedTrigger = "Highlighted", pressedTrigger = "Pressed",
              selectedTrigger = "Selected", disabledTrigger = "Disabled";
  void Serialize(Archive& archive);
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
 public:
  void Serialize(Archive& archive) override;

  bool interactable() const { return m_Interactable; }
  void setInteractable(bool value);
  /// Its own flag, and every canvas group above allows interaction.
  bool IsInteractable() const;
  SelectableTransition transition() const { return m_Transition; }
  const ColorBlock& colors() const { return m_Colors; }
  void setColors(const ColorBlock& colors);
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);
  /// The target graphic when it is an image.
  Image* image() const;
  SelectionState currentSelectionState() const;

  /// Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  /// Re-checks every selectable whose canvas groups changed; the input stage calls it.
  static void RefreshAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Shows a state: the colour tint, the sprite or the animation trigger.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);

 private:
  bool m_Interactable = true;
  SelectableTransition m_Transition = SelectableTransition::ColorTint;
  ColorBlock m_Colors;
  SpriteState m_SpriteState;
  AnimationTriggers m_AnimationTriggers;
  Ref<Graphic> m_TargetGraphic;
  bool m_PointerInside = false, m_PointerDown = false, m_HasSelection = false;
  bool m_GroupsAllow = true;
  uint64_t m_GroupVersion = ~uint64_t(0);
};

class Button : public Selectable, public PointerClickHandler {
 public:
  /// Raised once per click while the button is active and interactable.
  InspectorEvent<> onClick;

  void Serialize(Archive& archive) override;
  void OnPointerClick(PointerEventData& event) override;
  /// Clicks the button from code, as a tap would.
  void Press();
};

}  // namespace engine
