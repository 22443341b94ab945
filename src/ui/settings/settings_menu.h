#pragma once
// The pieces of the settings screen: tab buttons that switch groups of pages and recolour themselves, an
// on/off row bound to a stored switch, a sliding look for a toggle, and a button that opens the web
// address of the player's device platform. The screen itself is assembled in content.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class PPrefBoolVariable;

namespace engine {
class Button;
class Image;
class RectTransform;
class RichText;
class SceneObject;
class Toggle;
}  // namespace engine

class SettingsMenuContainer : public engine::Component {
 public:
  /// One tab: its button and the pages it shows, in authored order.
  struct Tab {
    engine::Ref<engine::Button> key;
    std::vector<engine::Ref<engine::SceneObject>> value;
    void Serialize(engine::Archive& archive);
  };

  void Serialize(engine::Archive& archive) override;

  void OnTabItemDisplayChange(engine::Button& button,
                              const std::vector<engine::Ref<engine::SceneObject>>& pages, bool isSelected);
  void OnTabButtonClick(engine::Button& button);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Color m_OriginalBackgroundColor{1, 1, 1, 1};
  engine::Color m_OrignalTextColor{0, 0, 0, 1};
  engine::Color m_OnSelectedBackgroundColor{1, 1, 1, 1};
  engine::Color m_OnSelectedTextColor{0, 0, 0, 1};
  std::vector<Tab> m_Tabs;
};

class SettingsMenuToggleButton : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// The toggle's change: stores the switch and names its state.
  void ToggleAction(bool isOn);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowState(bool isOn);

  engine::Ref<PPrefBoolVariable> m_PPrefBool;
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::RichText> m_ToggleStateText;
};

class CustomToggle : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  /// Slides the handle to its on or off side and colours the background.
  void OnSwitch(bool on);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Toggle> m_Toggle;
  engine::Ref<engine::RectTransform> m_UIHandleRectTransform;
  engine::Ref<engine::Image> m_Background;
  engine::Color m_BackgroundONColor{0.3f, 0.8f, 0.4f, 1};
  engine::Color m_BackgroundOFFColor{0.5f, 0.5f, 0.5f, 1};
  engine::Vector2 m_HandlePosition{0, 0};  // the handle's authored (off) position
};

class URLButton : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void OpenLinkByURL(std::string url);
  /// Opens the address of the phone's platform; a desktop has neither, so nothing opens here.
  void OpenLinkByURLByDevice();

 private:
  std::string iosURL;
  std::string androidURL;
};
