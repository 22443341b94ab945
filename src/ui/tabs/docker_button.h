#pragma once
// A button of the docker, the tab bar along the bottom of the meta-game screens. Selected, it grows
// into its selected look (label shown, icon swapped and enlarged, outline tinted, wider); deselected,
// it returns to its first look. Each button opens the page of its type.

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/type_registry.h"
#include "engine/render/sprite.h"
#include "framework/events/event_code.h"
#include "ui/widgets/selection_response.h"

ENGINE_ENUM(ButtonType, int, LeaderBoard = 0, Shop = 1, Main = 2, Character = 3, BattlePass = 4)

class DockerTab;

class IDockerButton {
 public:
  virtual ~IDockerButton() = default;
  virtual ::ButtonType ButtonType() = 0;
  /// The bus event raised when this button becomes the selected one.
  virtual const Kestrune::Events::EventCode& EventCode() = 0;
  /// The page the button opens; null when no loaded scene has one of its type.
  virtual ::DockerTab* DockerTab() = 0;
  /// The control that is tapped.
  virtual engine::Button* Button() = 0;
};

class DockerButton : public engine::Component, public IDockerButton, public ISelectionResponse {
 public:
  static constexpr float kTweenSeconds = 0.25f;
  static constexpr float kSelectedMinWidth = 120;  // canvas units

  engine::InspectorEvent<> onClickEvent;     // at the end of every select
  engine::InspectorEvent<> onDeselectEvent;  // at the end of every deselect

  void Serialize(engine::Archive& archive) override;

  ::ButtonType ButtonType() override { return buttonType; }
  const Kestrune::Events::EventCode& EventCode() override { return eventCode; }
  /// Searches every page of the loaded scenes, inactive ones too, for the first of this type; a failed
  /// search is repeated on the next read.
  ::DockerTab* DockerTab() override;
  engine::Button* Button() override;
  /// The flag is not used.
  void Select(bool isForceSelect) override;
  void Deselect() override;

  ::ButtonType buttonType = ::ButtonType::LeaderBoard;
  Kestrune::Events::EventCode eventCode;
  engine::Color selectedColor = engine::Color::White();
  engine::Ref<engine::Image> buttonIcon;
  engine::Ref<engine::Image> outlineImg;
  engine::Ref<engine::RichText> displayText;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Ref<engine::Image> insideImage;
  engine::Ref<engine::Sprite> normalSprite;
  engine::Ref<engine::Sprite> selectedSprite;

 protected:
  void OnCreate() override;
  /// Shows the label from half size and transparent, growing it to full size.
  void ShowLabel();
  void TweenMinSize(engine::Vector2 size);
  static void TweenScale(const engine::Ref<engine::Image>& image, float scale);

  engine::Color firstIconColor = engine::Color::White();
  engine::Color firstOutlineColor = engine::Color::White();

 private:
  engine::Ref<::DockerTab> dockerTab;
  engine::Ref<engine::Button> button;
};

/// The game's variant. Its own select and deselect leave every colour alone and enlarge the icon more;
/// they do not replace the base's pair, which the controller and every ISelectionResponse caller still
/// reach. Content reaches the variants by the names "Select" and "Deselect" on this type.
class DVDockerButton : public DockerButton {
 public:
  static constexpr float kIconScale = 2.5f;

  virtual void VariantSelect(bool isForceSelect);
  virtual void VariantDeselect();
};
