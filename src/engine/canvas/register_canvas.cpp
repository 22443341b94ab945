/*
 * Tells the engine's registries about the interface toolkit in one pass. Enums, components, values
 * and one asset type go into TypeRegistry under string names, and some of the returned TypeInfo
 * references are then used to attach methods that content can call by name. After the types come
 * callbacks: interface steps for the input, layout and reset stages of World, and two sources for
 * InterfaceBatch. The callbacks capture nothing and reach the toolkit through static functions, so
 * they share its global state, which the reset callback puts back.
 */
#include "engine/canvas/register_canvas.h"
#include "engine/canvas/ui_particle_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/layout_rebuilder.h"
#include "engine/canvas/localized_text.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/paged_scroll_rect.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/sprite_sheet.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/interface_batch.h"

namespace engine {

void RegisterCanvas() {
  static bool registered = false;
  // Makes repeated calls harmless. Without it a second call would add the stages and batch sources
  // again, and pointer events would be processed twice a frame.
  if (registered) return;
  registered = true;
  // The registered name is a string separate from the C++ type, so renaming a class or enum leaves
  // it unchanged until the string is edited as well.
  TypeRegistry::Component<RectTransform>("RectTransform");
  TypeRegistry::Enum<RenderMode>("RenderMode");
  TypeRegistry::Enum<AdditionalCanvasShaderChannels>("AdditionalCanvasShaderChannels", true);
  TypeRegistry::Enum<CanvasScaleMode>("CanvasScaleMode");
  TypeRegistry::Enum<ScreenMatchMode>("ScreenMatchMode");
  TypeRegistry::Enum<TextAnchor>("TextAnchor");
  TypeRegistry::Enum<GridCorner>("GridCorner");
  TypeRegistry::Enum<GridAxis>("GridAxis");
  TypeRegistry::Enum<GridConstraint>("GridConstraint");
  TypeRegistry::Enum<FitMode>("FitMode");
  TypeRegistry::Enum<ImageType>("ImageType");
  TypeRegistry::Enum<FillMethod>("FillMethod");
  TypeRegistry::Enum<FontStyle>("FontStyle");
  TypeRegistry::Enum<HorizontalWrapMode>("HorizontalWrapMode");
  TypeRegistry::Enum<VerticalWrapMode>("VerticalWrapMode");

  TypeRegistry::Enum<SelectableTransition>("SelectableTransition");
  TypeRegistry::Enum<SelectionState>("SelectionState");
  TypeRegistry::Enum<ToggleTransition>("ToggleTransition");
  TypeRegistry::Enum<SliderDirection>("SliderDirection");
  TypeRegistry::Enum<ScrollbarDirection>("ScrollbarDirection");
  TypeRegistry::Enum<ScrollMovementType>("ScrollMovementType");

  TypeRegistry::Component<Canvas>("Canvas");
  TypeRegistry::Component<CanvasScaler>("CanvasScaler");
  TypeRegistry::Component<GraphicRaycaster>("GraphicRaycaster");
  TypeRegistry::Component<CanvasGroup>("CanvasGroup");
  TypeRegistry::Component<Image>("Image");
  TypeRegistry::Component<RawImage>("RawImage");
  TypeRegistry::Component<LocalizedText>("LocalizedText");
  TypeRegistry::Component<UIParticleSystem>("UIParticleSystem");
  // This reference and the others kept below are used after further types have been registered, so
  // the registry must not move its TypeInfo objects as it grows.
  TypeInfo& text = TypeRegistry::Component<Text>("Text");
  TypeInfo& richText = TypeRegistry::Component<RichText>("RichText");
  TypeRegistry::Component<Mask>("Mask");
  TypeRegistry::Component<RectMask2D>("RectMask2D");
  TypeRegistry::Component<LayoutElement>("LayoutElement");
  TypeRegistry::Component<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  TypeRegistry::Component<VerticalLayoutGroup>("VerticalLayoutGroup");
  TypeRegistry::Component<GridLayoutGroup>("GridLayoutGroup");
  TypeRegistry::Component<ContentSizeFitter>("ContentSizeFitter");
  TypeRegistry::Value<RectOffset>("RectOffset");
  // ColorBlock, SpriteState and AnimationTriggers are plain values, not components:
  // Selectable::Serialize writes them as fields of the control that owns them.
  TypeRegistry::Value<ColorBlock>("ColorBlock");
  TypeRegistry::Value<SpriteState>("SpriteState");
  TypeRegistry::Value<AnimationTriggers>("AnimationTriggers");
  TypeInfo& button = TypeRegistry::Component<Button>("Button");
  TypeInfo& toggle = TypeRegistry::Component<Toggle>("Toggle");
  TypeRegistry::Component<ToggleGroup>("ToggleGroup");
  TypeInfo& slider = TypeRegistry::Component<Slider>("Slider");
  TypeInfo& scrollbar = TypeRegistry::Component<Scrollbar>("Scrollbar");
  TypeRegistry::Component<ScrollRect>("ScrollRect");
  TypeRegistry::Component<PagedScrollRect>("PagedScrollRect");
  TypeInfo& inputField = TypeRegistry::Component<InputField>("InputField");
  TypeRegistry::Asset<SpriteSheet>("SpriteSheet");

  // What a control's events may call from content.
  TypeRegistry::Method(text, "setText", &TextGraphic::setText);
  // Both text components share TextGraphic::setText, but each TypeInfo gets an entry of its own.
  TypeRegistry::Method(richText, "setText", &TextGraphic::setText);
  TypeRegistry::Method(inputField, "setText", &InputField::setText);
  // Press checks that the button is active and interactable, so an event that calls it on a
  // disabled button does not raise onClick.
  TypeRegistry::Method(button, "Press", &Button::Press);
  TypeRegistry::Method(toggle, "setIsOn", &Toggle::setIsOn);
  TypeRegistry::Method(slider, "setValue", &Slider::setValue);
  TypeRegistry::Method(scrollbar, "setValue", &Scrollbar::setValue);

  // Events come before the refresh: a handler may change a canvas group, and RefreshAll then
  // updates the affected controls within the same stage.
  World::AddStage(Stage::Input, "interface events", [] {
    EventSystem::Process();
    Selectable::RefreshAll();
  });
  World::AddStage(Stage::Layout, "interface layout", [] { LayoutRebuilder::UpdateAll(); });
  InterfaceBatch::AddSource("interface", [] { InterfaceDrawList::Submit(); });
  InterfaceBatch::AddSource("immediate labels", [] { InterfaceDrawList::SubmitImmediateLabels(); });
  // These resets cover state that lives in statics and would otherwise carry over, such as the
  // selected object and the screen size.
  World::AddStage(Stage::Reset, "interface", [] {
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    InterfaceDrawList::Reset();
    SpriteSheet::SetDefault(nullptr);
    // Goes back to the default 540 × 960, dropping any size set since.
    Screen::Reset();
  });
}

}  // namespace engine
